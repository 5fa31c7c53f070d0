/*
 * Draws small scenes into an offscreen window and compares single pixels, draw calls and triangle
 * counts with values worked out by hand. Objects are put before a camera at the origin, Draw
 * renders them and keeps the picture, and a point in the world is then looked up through the same
 * camera. Other tests use the camera, particles, materials and window mapping without looking at a
 * picture. Atmosphere and overlay are shared settings, so the fixtures set the one at the start
 * and clear the other at the end.
 */
#include <gmock/gmock.h>

#include "engine/assets/model.h"
#include "engine/assets/resources.h"
#include "engine/render/atmosphere.h"
#include "engine/render/batch.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/ribbons.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "platform/window.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// Alpha is left out of the comparison. The tolerance of 0.03 is about seven of 255 steps, which
// covers rounding in the 8-bit picture.
MATCHER_P(Shows, color, "") {
    *result_listener << "it is " << arg.r << ", " << arg.g << ", " << arg.b;
    return Distance(Vec3(arg.r, arg.g, arg.b), Vec3(color.r, color.g, color.b)) < 0.03f;
}

MATCHER_P(IsNear, point, "") {
    *result_listener << "it is " << arg.x << ", " << arg.y << ", " << arg.z;
    return Distance(arg, point) < 0.02f;
}

/// A square of side 2 that faces -z. Its colour is white and takes the whole tint.
Asset<Model> Square() {
    static Model model = [] {
        Model square;
        for (Vec3 corner : {Vec3(-1, -1, 0), Vec3(-1, 1, 0), Vec3(1, 1, 0), Vec3(1, -1, 0)}) {
            square.vertices.push_back({corner, -kForward, {1, 1, 1, 0}});
        }
        square.indices = {0, 1, 2, 0, 2, 3};
        square.boundsMin = {-1, -1, 0};
        square.boundsMax = {1, 1, 0};
        return square;
    }();
    // Slot and model are static because the handles returned here point to them and may be held by
    // any test.
    static AssetSlot slot{"Square", nullptr, &model};
    return Asset<Model>(&slot);
}

/// A camera at the origin under a black sky.
class SceneTest : public testing::Test {
protected:
    SceneTest() {
        AtmosphereSettings& air = Atmosphere::Current();
        air.skyTop = air.skyHorizon = air.skyBottom = air.cloudColor = kBlack;
        // Puts the disc behind a camera that looks along kForward, so that it can't brighten a
        // tested pixel.
        air.toSunDisc = -kForward;
    }

    template <class T>
    Ref<T> Put(Vec3 position) {
        Ref<Object> object = NewObject("Thing");
        object->Position(position);
        return object->Add<T>();
    }

    // Must stay declared before the camera, whose initialiser already creates an object in this
    // world.
    World world_;
    Ref<Camera> camera_ = Put<Camera>(kZero);
};

class PictureTest : public SceneTest {
protected:
    // Overlay functions in these tests capture local variables by reference, so none may stay set
    // after its test has ended.
    ~PictureTest() override { Graphics::Overlay({}); }

    Ref<MeshRenderer> PutSquare(Vec3 position, Color tint) {
        Ref<MeshRenderer> square = Put<MeshRenderer>(position);
        square->model = Square();
        square->material = Load<Material>("Unlit");
        square->parameters.Set("tint", tint);
        return square;
    }
    DrawCounts Draw() {
        const DrawCounts counts = window_.Draw();
        picture_ = window_.LastPicture();
        return counts;
    }
    // The canvas measures 720 by 1280 and the picture 180 by 320, hence the 4. Canvas y grows
    // upwards and picture rows downwards, so (360, 640) is read at column 90, row 319 - 160 = 159.
    Color OnScreen(Vec2 point) const { return picture_.At(int(point.x / 4), 319 - int(point.y / 4)); }
    Color At(Vec3 point) const { return OnScreen(camera_->WorldToScreen(point)); }

    platform::Window window_{{.width = 180, .height = 320, .offscreen = true}};
    Bitmap picture_;
};

using CameraTest = SceneTest;
using ParticlesTest = SceneTest;

TEST_F(CameraTest, ConvertsBetweenWorldAndScreen) {
    camera_->fieldOfView = 90;
    // With a vertical field of 90 degrees the half height at depth 4 is 4, which is 640 canvas
    // units. So x = 360 + 640 / 4 = 520 and y = 640 + 640 * 2 / 4 = 960, while z keeps the depth.
    EXPECT_THAT(camera_->WorldToScreen({1, 2, 4}), IsNear(Vec3(520, 960, 4)));
    EXPECT_LT(camera_->WorldToViewport({0, 0, -3}).z, 0);

    camera_->Position({0, 17.4f, -14.6f});
    camera_->Owner().EulerAngles({52, 20, 0});
    const Vec3 point(3, 0, 2), onScreen = camera_->WorldToScreen(point);
    EXPECT_THAT(camera_->ScreenToWorld(onScreen), IsNear(point));
    const auto [origin, direction] = camera_->ScreenRay(onScreen);
    // Follows the ray to the ground plane y = 0, where the point lies.
    EXPECT_THAT(origin - direction * (origin.y / direction.y), IsNear(point));
}

TEST_F(PictureTest, MeshesAppearWhereTheCameraSaysAndHideEachOther) {
    camera_->Owner().EulerAngles({10, 5, 0});
    PutSquare({2, 1, 10}, kRed);
    PutSquare({3.5f, 1, 12}, kGreen);
    PutSquare({-1, -4, 10}, kBlue)->Owner().EulerAngles({0, 180, 0});
    // A negative scale reverses the order of the corners on screen. The square must nevertheless
    // count as seen from the front.
    PutSquare({1, -4, 10}, kBlue)->Owner().Scale({-1, 1, 1});
    PutSquare({0, 0, -10}, kBlue);
    PutSquare({0, 0, 200}, kBlue);

    // The squares behind the camera and at distance 200 cost no call, while the one seen from
    // behind still does.
    EXPECT_EQ(Draw().drawCalls, 5) << "four squares in view, and the sky";
    // The line of sight through this point goes on to x = 3.36 at depth 12, inside the green
    // square, so red shows only if depth decides.
    EXPECT_THAT(At({2.8f, 1, 10}), Shows(kRed));
    EXPECT_THAT(At({4.1f, 1, 12}), Shows(kGreen));
    EXPECT_THAT(At({-1, -4, 10}), Shows(kBlack)) << "seen from behind";
    EXPECT_THAT(At({1, -4, 10}), Shows(kBlue)) << "mirrored";
}

TEST_F(PictureTest, LightFlashAndFogColourASurface) {
    Ref<MeshRenderer> square = PutSquare({0, 0, 10}, Color::Hex(0x808080));
    // The unlit material would ignore the sun. Without a material the square is shaded.
    square->material = nullptr;
    AtmosphereSettings& air = Atmosphere::Current();
    // The comma makes the drawing happen first, so that the lookup reads the new picture.
    const auto centre = [&] { return Draw(), At({0, 0, 10}); };

    air.toSun = -kForward;
    const Color sunny = centre();
    air.toSun = kForward;
    const Color shaded = centre();
    EXPECT_GT(sunny.g, shaded.g + 0.1f);
    EXPECT_GT(shaded.b, shaded.r) << "shade is cool";

    square->parameters.Set("flash", kRed);
    EXPECT_THAT(centre(), Shows(kRed));
    air.fog = true;
    air.fogColor = kBlue;
    air.fogStart = 5;
    air.fogEnd = 15;
    // At depth 10, halfway between fog start and end, the red flash and the blue fog mix evenly.
    EXPECT_THAT(centre(), Shows(Color{0.5f, 0, 0.5f}));
}

TEST_F(PictureTest, OnlyHighQualitySmoothsEdges) {
    // Rolled by 20 degrees, the edges run across pixels, and smoothing shows as bytes that are
    // neither dark nor bright.
    PutSquare({0, 0, 10}, kWhite)->Owner().EulerAngles({0, 0, 20});
    const auto greys = [&](Quality level) {
        Graphics::QualityLevel(level);
        Draw();
        return std::ranges::count_if(picture_.pixels, [](uint8_t value) { return value > 30 && value < 225; });
    };
    EXPECT_GT(greys(Quality::High), 100);
    EXPECT_EQ(greys(Quality::Mid), 0);
}

// The sprites are created out of depth order, so the colours come right only if they are sorted.
TEST_F(PictureTest, FlatThingsShareOneCallAndBlendFromFarToNear) {
    const auto put = [&](Vec3 position, Color color) {
        Ref<SpriteRenderer> sprite = Put<SpriteRenderer>(position);
        sprite->color = color;
        return sprite;
    };
    put({0, 0, 5}, kRed.WithAlpha(0.5f));
    put({0, 0, 6}, kBlue);
    put({0, 0, 4}, kGreen)->additive = 1;
    put({0, 2, 5}, kRed)->parameters.Set("_Health", 0.5f);
    Put<Line>(kZero)->points = {{-1, -2, 5}, {1, -2, 5}};
    for (int i = 0; i < 50; ++i) Put<BlobShadow>({0, -10, 20 + i});

    // One call is the sky's; sprites, line and shadows share the other, even with differing
    // parameters.
    EXPECT_EQ(Draw().drawCalls, 2);
    // Blue lies farthest. Half of red over it gives (0.5, 0, 0.5), and the nearest sprite adds its
    // green without covering anything.
    EXPECT_THAT(At({0, 0, 5}), Shows(Color{0.5f, 1, 0.5f}));
    // A health of 0.5 fills the left half of the sprite and leaves the right half empty.
    EXPECT_THAT(At({-0.25f, 2, 5}), Shows(kRed));
    EXPECT_THAT(At({0.25f, 2, 5}), Shows(kBlack));
    EXPECT_THAT(At({0.5f, -2, 5}), Shows(kWhite));
}

TEST_F(PictureTest, TheOverlayClipsAndMixesTexturesInFewCalls) {
    // The batch is given plain pointers, so the textures are held singly and outlive each drawing
    // that uses them.
    std::vector<std::unique_ptr<Texture>> swatches;
    for (uint8_t i = 0; i < 10; ++i) {
        swatches.push_back(std::make_unique<Texture>(Bitmap{1, 1, {uint8_t(i * 25), 0, 255, 255}}));
    }
    Texture glyphs(1, 2);
    Graphics::Overlay([&](Batch& batch) {
        for (int i = 0; i < 10; ++i) {
            batch.Quad({i * 60 + 30, 30, 0}, kRight * 30.0f, kUp * 30.0f, {0, 1}, {1, 0}, kWhite, {swatches[i].get()});
        }
        batch.Clip(ClipRect{{100, 500}, {200, 900}});
        // Covers x from 0 to 400 and y from 500 to 900, of which the clip leaves x from 100 to
        // 200. The texture's row 0 is at the top, above y = 700.
        batch.Quad({200, 700, 5}, kRight * 200.0f, kUp * 200.0f, {0, 1}, {1, 0}, kGreen, {&glyphs});
    });

    // A batch takes eight textures at a time: the first eight swatches fill one call, and the last
    // two share the next with the glyphs.
    EXPECT_EQ(Draw().drawCalls, 3) << "the sky, eight textures, and three more";
    for (int i = 0; i < 10; ++i) EXPECT_THAT(OnScreen({i * 60 + 30, 30}), Shows(Color{i * 25 / 255.0f, 0, 1}));
    EXPECT_THAT(OnScreen({150, 850}), Shows(kBlack));

    const uint8_t ink = 255;
    // Written after the texture has been drawn once, so this also checks that a changed texture
    // reaches the next picture.
    glyphs.Write(0, 0, 1, 1, &ink, 1);
    Draw();
    EXPECT_THAT(OnScreen({150, 850}), Shows(kGreen));
    EXPECT_THAT(OnScreen({150, 550}), Shows(kBlack)) << "the texture's lower row";
    EXPECT_THAT(OnScreen({250, 850}), Shows(kBlack)) << "clipped";
}

TEST_F(PictureTest, ATrailFollowsItsObjectAndFades) {
    Ref<Trail> trail = Put<Trail>({-1, 0, 5});
    trail->width = 1;
    trail->time = 1;
    for (int frame = 0; frame < 20; ++frame) {
        // Twenty moves of 0.1 lead from x = -1 to 1. They take a third of a second, so no part of
        // the trail has reached its age limit of 1 s.
        trail->Owner().Translate(kRight * 0.1f);
        world_.RunFrame();
    }
    Draw();
    EXPECT_THAT(At({0, 0, 5}), Shows(kWhite));
    world_.RunFor(1.1f);
    // What is left is the sky's call, so a faded trail costs nothing.
    EXPECT_EQ(Draw().drawCalls, 1);
}

TEST_F(PictureTest, ParticlesAreShownAfterFramesThatWereNotDrawn) {
    Ref<Particles> spray = Put<Particles>({0, 2, 10});
    spray->burst = 1;
    spray->life = {2, 2};
    spray->gravity = 8;
    spray->colors = {kRed, kBlue};
    world_.RunFor(1);
    Draw();
    // After 1 s the particle has fallen 8 / 2 = 4, from y = 2 to -2. Half of its life of 2 s is
    // over, so its colour is midway between red and blue.
    EXPECT_THAT(At({0, -2, 10}), Shows(Color{0.5f, 0, 0.5f}));
}

TEST_F(PictureTest, DebugLinesLastOneFrameAndShowThroughWalls) {
    PutSquare({0, 0, 2}, kBlack);
    DebugDraw::Enabled(true);
    DebugDraw::Box({0, 0, 10}, kOne, {}, kRed);
    // One triangle for the sky, two for the square, and two for each of the box's 12 edges.
    EXPECT_EQ(Draw().triangles, 1 + 2 + 24);
    EXPECT_GT(std::ranges::count_if(picture_.pixels, [](uint8_t value) { return value > 50 && value < 250; }), 20);
    world_.RunFrame();
    EXPECT_EQ(Draw().triangles, 1 + 2);
}

TEST_F(PictureTest, APictureSurvivesCaptureAndAFile) {
    PutSquare({0, 3, 10}, kRed);
    Draw();
    const std::shared_ptr<Texture> captured = Graphics::CaptureScreen();
    // With the camera off, the red square can come only from the captured picture, which the
    // overlay stretches over the whole canvas.
    camera_->Enabled(false);
    Graphics::Overlay([&](Batch& batch) {
        batch.Quad({360, 640, 0}, kRight * 360.0f, kUp * 640.0f, {0, 1}, {1, 0}, kWhite, {captured.get()});
    });
    Draw();

    // The process number keeps test runs at the same time from using one another's file.
    const std::filesystem::path file = testing::TempDir() + "talvor_picture_" + std::to_string(getpid()) + ".png";
    picture_.WritePng(file);
    picture_ = Bitmap::Read(file);
    std::filesystem::remove(file);
    EXPECT_THAT(At({0, 3, 10}), Shows(kRed));
    EXPECT_THROW(picture_.WritePng("/no/such/folder/picture.png"), Fault);
}

TEST_F(PictureTest, AFileDrawnSmallShowsTheMeanOfItsPixelsWithoutFringes) {
    // Three red columns in four, and the fourth clear white: drawn at a quarter, a pixel is three quarters red.
    Bitmap stripes{64, 64, {}};
    for (int pixel = 0; pixel < 64 * 64; ++pixel) {
        const bool clear = pixel % 4 == 3;
        // The clear pixels are white on purpose. If colours were averaged without regard to alpha,
        // their green and blue would bleed into the result.
        stripes.pixels.insert(stripes.pixels.end(),
                              {255, uint8_t(clear ? 255 : 0), uint8_t(clear ? 255 : 0), uint8_t(clear ? 0 : 255)});
    }
    const std::filesystem::path file = testing::TempDir() + "talvor_stripes_" + std::to_string(getpid()) + ".png";
    stripes.WritePng(file);
    const Texture texture(file);
    Graphics::Overlay([&](Batch& batch) {
        // The quad is 64 canvas units wide, which is 16 pixels for 64 columns, so one pixel covers
        // one group of four.
        batch.Quad({360, 640, 0}, kRight * 32.0f, kUp * 32.0f, {0, 1}, {1, 0}, kWhite, {&texture});
    });
    Draw();
    std::filesystem::remove(file);
    EXPECT_THAT(OnScreen({360, 640}), Shows(Color{0.75f, 0, 0}));
}

TEST_F(PictureTest, EveryMaterialDraws) {
    Ref<MeshRenderer> square = PutSquare({0, 0, 10}, kWhite);
    for (const std::string& path : Resources::List("materials", ".yaml")) {
        square->material = Load<Material>(path);
        Draw();
        EXPECT_THAT(At({0, 0, 10}), testing::Not(Shows(kBlack))) << path;
        const Node file = Resources::ReadYaml("materials/" + path + ".yaml");
        if (const Node* variants = file.Find("variants")) {
            // Variants are only loaded, not drawn. A mistake in one of them still fails here.
            for (const Node& variant : variants->AsMap()) EXPECT_NO_THROW(*Load<Material>(path + "/" + variant.key));
        }
    }
}

TEST_F(ParticlesTest, PlayAndStopTakeInChildrenAndLeaveTheRandomStreamAlone) {
    Random::Seed(7);
    Ref<Particles> parent = Put<Particles>(kZero);
    Ref<Particles> child = NewObject("Child", parent->Owner())->Add<Particles>();
    parent->burst = 5;
    child->loop = true;
    child->rate = 20;

    world_.RunFor(0.51f);
    EXPECT_EQ(parent->Count(), 5);
    // At 20 per second, 0.51 s give 10.2, so ten are out.
    EXPECT_EQ(child->Count(), 10);
    parent->Stop();
    world_.RunFor(0.7f);
    EXPECT_EQ(parent->Count(), 0);
    // The child's youngest were born near 0.5 s and still live at 1.21 s. By 1.61 s they are gone
    // too, and the parent stops counting as playing.
    EXPECT_TRUE(parent->Playing()) << "the child's are still in the air";
    world_.RunFor(0.4f);
    EXPECT_FALSE(parent->Playing());

    parent->Play();
    world_.RunFor(0.2f);
    EXPECT_EQ(parent->Count(), 5);
    EXPECT_GT(child->Count(), 0);
    // The next shared value must be the first one of a fresh stream with the same seed, which
    // proves that no particle drew from it.
    EXPECT_EQ(Random::Value(), RandomStream(7).Value());
}

TEST_F(ParticlesTest, WorldSpaceOnesStayBehind) {
    Ref<Particles> spray = Put<Particles>(kZero);
    spray->Emit(1);
    spray->Position({5, 0, 0});
    EXPECT_THAT(spray->PositionOf(0), IsNear(Vec3(5, 0, 0)));
    spray->worldSpace = true;
    // The same particle is read in both ways: at first it moves along with its object, then it is
    // found where it was born.
    EXPECT_THAT(spray->PositionOf(0), IsNear(kZero));
}

TEST(MaterialTest, VariantsRefineTheirFileAndMistakesNameTheirLine) {
    Resources::Provide("materials/Family.yaml",
                       "blend: additive\nparameters: {rim: 2, _Pow: 3}\nvariants:\n"
                       "  Soft: {parameters: {rim: 0.5}}\n  Wrong: {parameters: {gloss: 1}}\n");
    // Found although the case differs. The variant replaces rim and keeps _Pow and the blend of
    // its file, and the faulty variant beside it does no harm.
    const Material& soft = *Load<Material>("family/soft");
    EXPECT_EQ(soft.blend, Blend::Additive);
    EXPECT_EQ(soft.Values()[MaterialParameterIndex("rim")].x, 0.5f);
    EXPECT_EQ(soft.Values()[MaterialParameterIndex("_Pow")].x, 3);
    EXPECT_FALSE(TryLoad<Material>("Family/Hard"));
    // The unknown parameter stands on the fifth line of the text, and this is the line the message
    // has to give.
    EXPECT_THAT([] { *Load<Material>("Family/Wrong"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("Family.yaml:5")));
}

TEST(WindowTest, TheCanvasKeepsItsShapeBetweenBars) {
    World world;
    const platform::Window window({.width = 400, .height = 320, .offscreen = true});
    // At a height of 320 the 9:16 canvas is 180 wide, which leaves a bar of (400 - 180) / 2 = 110
    // on either side. The window's y runs downwards and the canvas's upwards.
    EXPECT_EQ(window.ToCanvas({110, 320}), Vec2(0, 0));
    EXPECT_EQ(window.ToCanvas({290, 0}), Vec2(720, 1280));
}

}  // namespace
}  // namespace engine
