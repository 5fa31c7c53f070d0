#include "core/text/language_manager.h"
#include "core/widgets/single_label.h"
#include "tests/support/world_test.h"

namespace talvor {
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

TEST_F(ResourcesTest, EveryLabelHasItsText) {
    LanguageManager::Init(*Load<TextAsset>("Language"));
    for (const std::string& path : Template::All())
        for (Ref<SingleLabel> label : Load<Template>(path)->Root().GetAllInChildren<SingleLabel>(true))
            EXPECT_TRUE(!label->key || LanguageManager::LanguageDic.contains(*label->key)) << label->Owner().Path();
}

}  // namespace
}  // namespace talvor
