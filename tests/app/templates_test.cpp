#include "tests/support/world_test.h"

namespace engine {
namespace {

using ResourcesTest = WorldTest;

TEST_F(ResourcesTest, EveryTemplateAndSceneLoads) {
    auto expectLoads = [](auto asset) {
        try {
            *asset;
        } catch (const Fault& fault) {
            ADD_FAILURE() << asset.Path() << ": " << fault.what();
        }
    };
    ASSERT_FALSE(Template::All().empty());
    for (const std::string& path : Template::All()) expectLoads(Load<Template>(path));
    for (const std::string& name : Resources::List("scenes", ".yaml")) expectLoads(Load<Scene>(name));
}

}  // namespace
}  // namespace engine
