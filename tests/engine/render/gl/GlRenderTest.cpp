/*
 * Draws small scenes through the OpenGL renderer and checks the pixels of the captured frame. The
 * fixture opens a window, starts an engine on the game's assets and adds the renderer to it; the
 * tests then build cameras, cubes and interface elements with its helpers and read single pixels
 * or the centre of a colour. Colours are chosen so that their source is plain: a blue background,
 * black ambient light and a white light along the view leave a face its material's colour. Tests
 * that run several cases in one scene must remove, hide or reset what the previous case left.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ObjectUtility.h"
#include "engine/core/Scene.h"
#include "engine/math/Quat.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRenderData.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/Screenshot.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "tests/support/TestEngine.h"

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {
// Canvas sizes in the tests follow from this width: 1080 canvas units span it, so 27 units make 4
// pixels.
constexpr int kWidth = 160, kHeight = 120;
const Color kBackground{0, 0, 1, 1};

// Compares 8-bit channels and leaves alpha out. The tolerance allows for rounding in lighting and
// blending: an expected 0.5 is about 128 and accepts roughly 116 to 140.
bool Near(Color32 pixel, Color expected, int tolerance = 12) {
    const Color32 e = expected.ToColor32();
    return std::abs(pixel.r - e.r) <= tolerance && std::abs(pixel.g - e.g) <= tolerance &&
           std::abs(pixel.b - e.b) <= tolerance;
}

// A window with the renderer on an engine; skips the test where no display can be opened.
class GlRender : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = engine::Window::Create(kWidth, kHeight, "render test");
        // The skip returns from SetUp and the test body does not run, but TearDown still does,
        // with both pointers possibly null.
        if (!window_) GTEST_SKIP() << "no display for an OpenGL 3.3 window";
        engine_ = std::make_unique<engine::Engine>(testsupport::TestOptions(testsupport::GameAssetsRoot()));
        engine_->AddSystem(std::make_unique<engine::GlRenderer>(
            *window_, testsupport::GameAssetsRoot() + "/fonts/DejaVuSans.ttf"));
        engine_->renderSettings().ambientLight = Color::black();  // lit faces then show their plain colour
    }
    void TearDown() override {
        // The engine owns the renderer, which was built on the window, so it has to go while the
        // window still exists.
        engine_.reset();
        window_.reset();
    }

    void ClearScene() {
        // Works on a copy of the list, so that destroying roots cannot disturb the loop. The step
        // of zero length then runs the engine once without moving its clock, before new objects
        // are built.
        const std::vector<GameObject*> roots = engine_->world().activeScene().roots();
        for (GameObject* root : roots) engine::Destroy(root);
        engine_->Step(0);
    }

    engine::Screenshot Frame() {
        // The capture is taken on request, so a test can change a setting or a transform and look
        // at the result without stepping the engine.
        auto* renderer = engine_->GetSystem<engine::GlRenderer>();
        return renderer->Capture();
    }

    // A main camera at the origin looking along +Z (turned by `yaw` degrees), a light shining the same way.
    static engine::Camera* AddCamera(float yaw = 0) {
        GameObject* o = GameObject::Create("camera");
        // The tag is what makes Camera::main() find this camera.
        o->SetTag("MainCamera");
        o->transform()->SetRotation(engine::Quat::Euler(0, yaw, 0));
        auto* camera = o->AddComponent<engine::Camera>();
        camera->backgroundColor = kBackground;
        GameObject* light = GameObject::Create("light");
        // Turned with the camera, so a face that looks straight at the camera is fully lit
        // whatever the yaw; with black ambient light it would otherwise come out darker than its
        // material.
        light->transform()->SetRotation(engine::Quat::Euler(0, yaw, 0));
        light->AddComponent<engine::Light>()->color = Color::white();
        return camera;
    }

    static GameObject* AddCube(const Vector3& position, const Color& color) {
        GameObject* o = GameObject::Create("cube");
        o->transform()->SetPosition(position);
        // No mesh is set: the filter then supplies a cube one unit wide, so its front face lies
        // half a unit nearer than its position.
        o->AddComponent<engine::MeshFilter>();
        auto material = std::make_shared<engine::Material>();
        material->SetColor(color);
        o->AddComponent<engine::MeshRenderer>()->sharedMaterials = {material};
        return o;
    }

    static GameObject* AddOverlay() {
        GameObject* o = GameObject::Create("canvas");
        o->AddComponent<engine::Canvas>();
        return o;
    }

    static GameObject* AddElement(GameObject* parent, Vector2 anchor, Vector2 size) {
        GameObject* o = GameObject::Create("element");
        o->transform()->SetParent(parent->transform());
        auto* rect = o->AddComponent<engine::RectTransform>();
        // One point serves as both anchors and as the pivot, so the element's own corner or centre
        // rests on the same corner or centre of its parent: {1, 0} puts it inside the bottom right
        // corner. With the two anchors equal, sizeDelta is the full size.
        rect->anchorMin = rect->anchorMax = rect->pivot = anchor;
        rect->sizeDelta = size;
        return o;
    }

    // Members are destroyed in reverse order, so the window comes first here to outlive the
    // engine, as in TearDown.
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Engine> engine_;
};

// Centre of the pixels close to `color`, in screenshot coordinates (x right, y down); (-1, -1) when none.
Vector2 Centroid(const engine::Screenshot& shot, const Color& color) {
    // The tolerance of 40 that is passed to Near below also takes in pixels whose shade is a
    // little off.
    Vector2 sum(0);
    int count = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (Near(shot.At(x, y), color, 40)) {
                sum += Vector2(x, y);
                ++count;
            }
    // Real coordinates are not negative, so callers test the sign of x to learn whether the colour
    // was seen at all. The count is checked before dividing by it.
    return count ? sum / static_cast<float>(count) : Vector2(-1);
}
}  // namespace

TEST_F(GlRender, CubeInFrontOfTheCameraCoversTheCentreOverTheBackground) {
    AddCamera();
    AddCube({0, 0, 3}, Color::red());
    const engine::Screenshot shot = Frame();
    ASSERT_EQ(shot.width(), kWidth);
    ASSERT_EQ(shot.height(), kHeight);
    EXPECT_TRUE(Near(shot.At(kWidth / 2, kHeight / 2), Color::red())) << "centre is not the lit red face";
    // The corners show that the cube leaves the background free around it, so a frame filled with
    // red would not pass.
    for (const auto& [x, y] : {std::pair{0, 0}, {kWidth - 1, 0}, {0, kHeight - 1}, {kWidth - 1, kHeight - 1}})
        EXPECT_TRUE(Near(shot.At(x, y), kBackground)) << "corner " << x << "," << y;
}

TEST_F(GlRender, WorldAxesLandOnScreenAsInALeftHandedWorld) {
    struct Case {
        float cameraYaw;
        Vector3 cube;
        Vector2 expectedSide;  // sign of the offset from the screen centre, screenshot y down
    };
    // +X is right and +Y up for a camera looking along +Z; turned 90 degrees it looks along +X, and -Z is right.
    const Case cases[] = {{0, {2, 0, 6}, {1, 0}}, {0, {-2, 0, 6}, {-1, 0}}, {0, {0, 2, 6}, {0, -1}},
                          {90, {6, 0, -2}, {1, 0}}, {90, {6, 0, 2}, {-1, 0}}};
    for (const Case& c : cases) {
        // The cases share one engine, and a camera or cube left over from the last case would
        // spoil this one.
        ClearScene();
        AddCamera(c.cameraYaw);
        AddCube(c.cube, Color::red());
        // If nothing red is drawn, the offset is (-1, -1) - (80, 60) = (-81, -61). Each case
        // expects one axis near 0, so it fails on that axis even where the sign of the other
        // happens to fit.
        const Vector2 offset = Centroid(Frame(), Color::red()) - Vector2(kWidth, kHeight) * 0.5f;
        SCOPED_TRACE(testing::Message() << "yaw " << c.cameraYaw << " cube " << c.cube.x << "," << c.cube.y << "," << c.cube.z);
        for (int axis = 0; axis < 2; ++axis) {
            // The zeros are written as literals in the table, so the exact comparison holds. For
            // the other axis the product is positive when the offset points to the expected side,
            // and it must exceed 10 pixels.
            if (c.expectedSide[axis] == 0)
                EXPECT_NEAR(offset[axis], 0, 3) << "axis " << axis;
            else
                EXPECT_GT(offset[axis] * c.expectedSide[axis], 10) << "axis " << axis;
        }
    }
}

TEST_F(GlRender, AnOverlayCameraOfTheStackDrawsItsLayerOverTheBaseImage) {
    constexpr int kOverlayLayer = 8;
    engine::Camera* base = AddCamera();
    // All layers but the overlay's: the green bar can then reach the frame only through the
    // overlay camera.
    base->cullingMask = ~(1 << kOverlayLayer);
    auto* stack = base->gameObject()->AddComponent<engine::CameraRenderData>();
    AddCube({0, 0, 3}, Color::red());
    GameObject* behind = AddCube({0, 0, 8}, Color::green());  // a wide bar behind the red cube
    // The bar's front is at 7.5 with a half width of 2, a slope of 0.27; the cube's is at 2.5 with
    // 0.5, a slope of 0.2. The bar therefore sticks out on both sides, and would show even behind
    // the cube if the base camera drew it.
    behind->transform()->SetLocalScale({4, 0.5f, 1});
    behind->SetLayer(kOverlayLayer);
    GameObject* overlayObject = GameObject::Create("overlay");
    auto* overlay = overlayObject->AddComponent<engine::Camera>();
    overlay->cullingMask = 1 << kOverlayLayer;
    overlay->backgroundColor = Color::white();  // an overlay keeps the base's colours
    overlayObject->AddComponent<engine::CameraRenderData>()->renderType = engine::CameraRenderData::RenderType::Overlay;
    struct Case {
        const char* name;
        bool stacked;
        bool enabled;
        bool greenOverRed;
    };
    const Case cases[] = {{"not in the stack", false, true, false},
                          {"in the stack", true, true, true},
                          {"in the stack but switched off", true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stack and the enabled flag are set afresh for each case, as both persist on the
        // shared cameras.
        stack->cameraStack.clear();
        if (c.stacked) stack->cameraStack.emplace_back(overlay);
        overlay->SetEnabled(c.enabled);
        const engine::Screenshot shot = Frame();
        // The bar is farther away than the cube, so green at the centre means the overlay is not
        // hidden by the depth of the base image.
        EXPECT_TRUE(Near(shot.At(kWidth / 2, kHeight / 2), c.greenOverRed ? Color::green() : Color::red()));
        // Looks for green anywhere in the frame, which also catches the ends of the bar beside the
        // cube.
        EXPECT_EQ(Centroid(shot, Color::green()).x >= 0, c.greenOverRed) << "the base camera does not see the overlay's layer";
        // A corner that is still blue shows that the overlay did not clear the frame to its own
        // white.
        EXPECT_TRUE(Near(shot.At(0, 0), kBackground));
    }
}

TEST_F(GlRender, LinearFogFadesCubesByTheirDistance) {
    auto& settings = engine_->renderSettings();
    settings.fog = true;
    settings.fogColor = Color::green();
    // The share of fog is (distance - 10) / (30 - 10), held between 0 and 1. The cube's face at
    // 4.5 lies before the start and stays red.
    settings.fogStartDistance = 10;
    settings.fogEndDistance = 30;
    AddCamera();
    GameObject* near = AddCube({0, 0, 5}, Color::red());
    const engine::Screenshot unfogged = Frame();
    EXPECT_TRUE(Near(unfogged.At(kWidth / 2, kHeight / 2), Color::red()));
    near->transform()->SetPosition({0, 0, 40});
    // At this size the front face is at 40 - 4 = 36, beyond the end of the fog, and still large
    // enough on the screen to cover the centre.
    near->transform()->SetLocalScale(Vector3(8));
    EXPECT_TRUE(Near(Frame().At(kWidth / 2, kHeight / 2), Color::green()));
    near->transform()->SetPosition({0, 0, 20.5f});  // its face at 20 is half-way through the fog
    near->transform()->SetLocalScale(Vector3(1));
    EXPECT_TRUE(Near(Frame().At(kWidth / 2, kHeight / 2), Color(0.5f, 0.5f, 0)));
}

TEST_F(GlRender, ParticlesFaceTheCameraInTheirColourAndTakeTheFog) {
    AddCamera();
    GameObject* emitter = GameObject::Create("emitter");
    emitter->transform()->SetPosition({0, 0, 5});
    auto* particles = emitter->AddComponent<engine::ParticleSystem>();
    particles->startSpeed = 0;  // they stay where they are born
    // With no steady emission, the burst is the source of all the particles.
    particles->emissionRate = 0;
    // Equal start and end values for size and colour make the picture independent of a particle's
    // age.
    particles->startSize = particles->endSize = 3;
    particles->startColor = particles->endColor = Color::red();
    particles->lifetime = 10;
    particles->burst = 5;
    particles->Play();
    EXPECT_TRUE(Near(Frame().At(kWidth / 2, kHeight / 2), Color::red()));
    auto& settings = engine_->renderSettings();
    settings.fog = true;
    settings.fogColor = Color::green();
    settings.fogStartDistance = 0;
    settings.fogEndDistance = 10;  // half-way through the fog at 5
    EXPECT_TRUE(Near(Frame().At(kWidth / 2, kHeight / 2), Color(0.5f, 0.5f, 0)));
}

TEST_F(GlRender, InactiveObjectsAndDisabledRenderersAreNotDrawn) {
    AddCamera();
    // Three cubes in the same visible place, each switched off in another way: its object, its
    // renderer or its parent. One that was still drawn would put red in the frame.
    AddCube({0, 0, 3}, Color::red())->SetActive(false);
    AddCube({0, 0, 3}, Color::red())->GetComponent<engine::MeshRenderer>()->SetEnabled(false);
    GameObject* parent = GameObject::Create("parent");
    AddCube({0, 0, 3}, Color::red())->transform()->SetParent(parent->transform());
    parent->SetActive(false);
    EXPECT_LT(Centroid(Frame(), Color::red()).x, 0) << "something red was drawn";
}

TEST_F(GlRender, TheRenderScaleLowersTheResolutionOfEveryCameraButNotOfTheInterface) {
    constexpr int kOverlayLayer = 8;
    enum class Drawer { BaseCamera, OverlayCamera, Interface };
    // Something red across the middle of the frame, drawn by one of the three.
    const auto build = [&](Drawer drawer) {
        // The camera is needed for the interface case too, since it supplies the blue background
        // that the row is compared with.
        engine::Camera* base = AddCamera();
        if (drawer == Drawer::Interface) {
            // 540 canvas units are 80 pixels, so the square runs from column 40 to 120. Its edges
            // fall between whole pixels and leave no blend of their own.
            AddElement(AddOverlay(), {0.5f, 0.5f}, {540, 540})->AddComponent<engine::Image>()->color = Color::red();
            return;
        }
        GameObject* cube = AddCube({0, 0, 3}, Color::red());
        if (drawer == Drawer::BaseCamera) return;
        // The base camera must not see the cube, or it would draw the red itself and the overlay's
        // resolution would go untested.
        base->cullingMask = ~(1 << kOverlayLayer);
        cube->SetLayer(kOverlayLayer);
        GameObject* overlayObject = GameObject::Create("overlay");
        auto* overlay = overlayObject->AddComponent<engine::Camera>();
        overlay->cullingMask = 1 << kOverlayLayer;
        overlayObject->AddComponent<engine::CameraRenderData>()->renderType = engine::CameraRenderData::RenderType::Overlay;
        base->gameObject()->AddComponent<engine::CameraRenderData>()->cameraStack.emplace_back(overlay);
    };
    // Pixels of the middle row that are neither red nor background: the blend of edges scaled up.
    const auto blurred = [](const engine::Screenshot& shot) {
        int count = 0;
        for (int x = 0; x < shot.width(); ++x) {
            const Color32 pixel = shot.At(x, shot.height() / 2);
            // A pixel close to either colour counts as 0 and one in between as 1. The row crosses
            // the left and right edges of the red shape.
            count += Near(pixel, Color::red()) || Near(pixel, kBackground) ? 0 : 1;
        }
        return count;
    };
    struct Case {
        const char* name;
        Drawer drawer;
        float scale;
        bool blurredEdges;
    };
    const Case cases[] = {{"base camera at full scale", Drawer::BaseCamera, 1, false},
                          {"base camera at a quarter", Drawer::BaseCamera, 0.25f, true},
                          {"overlay camera at a quarter", Drawer::OverlayCamera, 0.25f, true},
                          {"interface at a quarter", Drawer::Interface, 0.25f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearScene();
        build(c.drawer);
        // The scale stays on the engine's pipeline from case to case, so it is set each time. At
        // 0.25 the cameras draw 40 by 30 pixels, which are then enlarged to 160 by 120; the blend
        // between two small pixels is what blurred() counts.
        engine_->renderPipeline().SetRenderScale(c.scale);
        const engine::Screenshot shot = Frame();
        ASSERT_EQ(shot.width(), kWidth) << "the frame keeps the window's size";
        ASSERT_EQ(shot.height(), kHeight);
        EXPECT_TRUE(Near(shot.At(kWidth / 2, kHeight / 2), Color::red()));
        if (c.blurredEdges)
            EXPECT_GE(blurred(shot), 4) << "edges scaled up from the low resolution";
        else
            EXPECT_EQ(blurred(shot), 0) << "sharp edges at the window's resolution";
    }
}

TEST_F(GlRender, RichTextDrawsItsColourRunsInTheirColours) {
    AddCamera();
    GameObject* label = AddElement(AddOverlay(), {0.5f, 0.5f}, {1080, 1920});
    auto* rich = label->AddComponent<engine::RichText>();
    // 600 canvas units are about 89 pixels, so the strokes of the letter are wide enough to hold
    // pixels of plain red.
    rich->fontSize = 600;
    rich->text = "<color=#FF0000>M</color>";
    EXPECT_GT(Centroid(Frame(), Color::red()).x, 0) << "the coloured run is not drawn red";
    // The same letter without its tag proves that the red came from the tag and not from the
    // label's own colour.
    rich->text = "M";
    EXPECT_LT(Centroid(Frame(), Color::red()).x, 0) << "without the tag nothing is red";
}

TEST_F(GlRender, ImageSpritesAreDrawnTintedAndUnreadableOnesAsTheirColour) {
    AddCamera();
    GameObject* element = AddElement(AddOverlay(), {0.5f, 0.5f}, {600, 600});
    auto* image = element->AddComponent<engine::Image>();
    image->color = Color::red();
    image->sprite = "textures/round.png";  // a white disc on transparent
    engine::Screenshot shot = Frame();
    EXPECT_TRUE(Near(shot.At(kWidth / 2, kHeight / 2), Color::red())) << "the disc's centre takes the tint";
    // Half the image's side in pixels: 600 * 160 / 1080 / 2 = 44.4, cut to 44. The corner probe is
    // then pixel (37, 17), just inside the square but outside the disc.
    const int half = static_cast<int>(600.0f * kWidth / 1080 / 2);
    EXPECT_TRUE(Near(shot.At(kWidth / 2 - half + 1, kHeight / 2 - half + 1), kBackground)) << "the corner is transparent";

    // Capturing starts before the missing sprite is named, so that its message is caught.
    engine::LogCapture log;
    image->sprite = "textures/none.png";
    shot = Frame();
    // A second frame with the same missing sprite: the single log entry expected below means the
    // failure is reported once and not on each draw.
    Frame();
    EXPECT_TRUE(Near(shot.At(kWidth / 2 - half + 1, kHeight / 2 - half + 1), Color::red())) << "drawn as its colour";
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST_F(GlRender, ScreenImagesSitAtTheirAnchors) {
    AddCamera();
    struct Case {
        Vector2 anchor;
        Vector2 probe;  // screenshot pixel, y down, inside the image
        Vector2 outside;
    };
    // 1080 canvas units span the 160 pixels: a 270-unit square is 40 pixels.
    const Case cases[] = {{{1, 0}, {kWidth - 10, kHeight - 10}, {10, kHeight - 10}},
                          {{0, 1}, {10, 10}, {10, 50}},
                          {{0.5f, 0.5f}, {kWidth / 2 + 15, kHeight / 2 - 15}, {kWidth / 2 + 25, kHeight / 2}}};
    // In pixels, the squares cover columns 120 to 160 and rows 80 to 120 for {1, 0}, 0 to 40 both
    // ways for {0, 1}, and columns 60 to 100 with rows 40 to 80 for the centre.
    GameObject* canvas = AddOverlay();
    for (const Case& c : cases) {
        GameObject* element = AddElement(canvas, c.anchor, {270, 270});
        element->AddComponent<engine::Image>()->color = Color::green();
        const engine::Screenshot shot = Frame();
        SCOPED_TRACE(testing::Message() << "anchor " << c.anchor.x << "," << c.anchor.y);
        EXPECT_TRUE(Near(shot.At(static_cast<int>(c.probe.x), static_cast<int>(c.probe.y)), Color::green()));
        EXPECT_TRUE(Near(shot.At(static_cast<int>(c.outside.x), static_cast<int>(c.outside.y)), kBackground));
        // The canvas is shared, so this square is hidden before the next case probes places it may
        // cover.
        element->SetActive(false);
    }
}

TEST_F(GlRender, TextDrawsGlyphsOnlyWhereItHasCharacters) {
    AddCamera();
    GameObject* label = AddElement(AddOverlay(), {0.5f, 0.5f}, {1080, 800});
    auto* text = label->AddComponent<engine::Text>();
    text->fontSize = 300;
    // Counts the pixels that differ from the background. It captures a new frame on each call, so
    // the same lambda serves before and after the text is set.
    const auto inked = [&] {
        const engine::Screenshot shot = Frame();
        int count = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) count += Near(shot.At(x, y), kBackground) ? 0 : 1;
        return count;
    };
    // A label with no text must leave the frame untouched, down to the last pixel.
    EXPECT_EQ(inked(), 0);
    text->text = "Ab";
    EXPECT_GT(inked(), 100);
}

TEST_F(GlRender, GameplaySceneFillsMostOfTheScreenshot) {
    engine_->LoadScene("Gameplay");
    // Fifteen steps of a thirtieth of a second let the scene get going before it is captured.
    engine_->Advance(0.5f, 1.0f / 30);
    const testsupport::TempDir dir;
    const std::string path = dir.path() + "/gameplay.png";
    const engine::Screenshot shot = Frame();
    shot.WritePng(path);
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    // Taken from the scene's own camera, because kBackground applies to cameras made by AddCamera.
    const Color clear = engine::Camera::main()->backgroundColor;
    int covered = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) covered += Near(shot.At(x, y), clear, 4) ? 0 : 1;
    // More than half of the 160 * 120 pixels, that is over 9600, must differ from the clear
    // colour. The tolerance of 4 is tight, so that dark or bluish scenery close to it still counts
    // as covered.
    EXPECT_GT(covered, shot.width() * shot.height() / 2);
}

// A two-unit-wide quad facing the camera whose halves are two sub-meshes with vertices of their own.
TEST_F(GlRender, SubMeshesDrawTheirMaterialTimesVertexColourWithStreamsOverridingAndTheSpecularHighlight) {
    AddCamera();
    auto mesh = std::make_shared<engine::Mesh>();
    std::vector<Vector3> vertices;
    // Gives eight vertices: 0 to 3 for the half from x = -1 to 0, and 4 to 7 for the half from 0
    // to 1. The halves repeat the vertices on their common edge, so colours do not blend across
    // it.
    for (const float left : {-1.0f, 0.0f})
        for (const Vector2 corner : {Vector2(0, -0.5f), Vector2(1, -0.5f), Vector2(1, 0.5f), Vector2(0, 0.5f)})
            vertices.emplace_back(left + corner.x, corner.y, 0);
    mesh->SetVertices(vertices);
    // The normals point back at the camera and the light, which leaves both halves fully lit.
    mesh->SetNormals(std::vector<Vector3>(8, Vector3(0, 0, -1)));
    mesh->SetColors({{0, 1, 1, 1}, {0, 1, 1, 1}, {0, 1, 1, 1}, {0, 1, 1, 1}, {1, 1, 0, 1}, {1, 1, 0, 1}, {1, 1, 0, 1}, {1, 1, 0, 1}});
    mesh->SetSubMeshCount(2);
    // The corners run clockwise as seen from the camera: bottom left, top right, bottom right.
    mesh->SetTriangles({0, 2, 1, 0, 3, 2}, 0);
    mesh->SetTriangles({4, 6, 5, 4, 7, 6}, 1);
    GameObject* o = GameObject::Create("halves");
    o->transform()->SetPosition({0, 0, 3});
    o->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    auto* renderer = o->AddComponent<engine::MeshRenderer>();
    // Multiplied by the vertex colours, channel by channel: (1, 0.5, 1) times cyan gives (0, 0.5,
    // 1), and (0.5, 1, 1) times yellow gives (0.5, 1, 0).
    for (const Color& c : {Color(1, 0.5f, 1, 1), Color(0.5f, 1, 1, 1)}) {
        auto material = std::make_shared<engine::Material>();
        material->SetColor(c);
        renderer->sharedMaterials.push_back(material);
    }
    const auto left = [&](const engine::Screenshot& s) { return s.At(kWidth / 2 - 8, kHeight / 2); };
    const auto right = [&](const engine::Screenshot& s) { return s.At(kWidth / 2 + 8, kHeight / 2); };

    const engine::Screenshot own = Frame();
    EXPECT_TRUE(Near(left(own), {0, 0.5f, 1})) << "material times vertex colour, sub-mesh 0";
    EXPECT_TRUE(Near(right(own), {0.5f, 1, 0})) << "sub-mesh 1 takes the second material";

    auto streams = std::make_shared<engine::Mesh>();
    // The streams repeat the eight vertices so that their colours match the mesh one to one. They
    // have no triangles or normals; those still come from the mesh itself.
    streams->SetVertices(vertices);
    streams->SetColors(std::vector<Color>(8, Color::red()));
    renderer->additionalVertexStreams = streams;
    const engine::Screenshot overridden = Frame();
    // The streams' red replaces the cyan and yellow but is still multiplied by the materials: (1,
    // 0, 0) on the left and (0.5, 0, 0) on the right.
    EXPECT_TRUE(Near(left(overridden), {1, 0, 0}));
    EXPECT_TRUE(Near(right(overridden), {0.5f, 0, 0}));

    // Channel 2 of the streams is a highlight; it shows once uploaded, facing the light and the camera.
    streams->SetUv2(std::vector<engine::Vector4>(8, engine::Vector4(0, 0.5f, 0, 0)));  // smoothness 0: a broad highlight
    EXPECT_TRUE(Near(left(Frame()), {1, 0, 0})) << "drawn before the upload";
    streams->UploadMeshData();
    // The highlight is added to the lit colour and not multiplied with it, so the green channel
    // rises from 0 to 0.5.
    EXPECT_TRUE(Near(left(Frame()), {1, 0.5f, 0}));

    // Sub-meshes of one colour are drawn together; each half still shows its own vertex colours.
    renderer->additionalVertexStreams = nullptr;
    // Both materials become white but remain two objects, so the halves now differ in nothing but
    // their vertex colours.
    renderer->sharedMaterials[1]->SetColor(Color::white());
    renderer->sharedMaterials[0]->SetColor(Color::white());
    const engine::Screenshot together = Frame();
    EXPECT_TRUE(Near(left(together), {0, 1, 1}));
    EXPECT_TRUE(Near(right(together), {1, 1, 0}));
}

// Meshes with and without a highlight channel of their own, one after another in a frame: each shows the
// highlight exactly when it has one, whether or not streams override its colours.
TEST_F(GlRender, TheHighlightShowsOnMeshesWithAChannelTwoOfTheirOwnBesideMeshesWithout) {
    AddCamera();
    // Each quad is 0.8 wide and they stand one unit apart, which leaves gaps between them.
    const std::vector<Vector3> quad{{-0.4f, -0.4f, 0}, {0.4f, -0.4f, 0}, {0.4f, 0.4f, 0}, {-0.4f, 0.4f, 0}};
    const auto makeMesh = [&](bool highlight) {
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->SetVertices(quad);
        mesh->SetNormals(std::vector<Vector3>(4, Vector3(0, 0, -1)));
        if (highlight) mesh->SetUv2(std::vector<engine::Vector4>(4, engine::Vector4(0, 0.5f, 0, 0)));
        mesh->SetSubMeshCount(1);
        mesh->SetTriangles({0, 2, 1, 0, 3, 2}, 0);
        return mesh;
    };
    auto red = std::make_shared<engine::Material>();
    red->SetColor(Color::red());
    // These streams carry colours but no channel two, so the highlight on the third quad has to
    // come from its own mesh.
    auto blueStreams = std::make_shared<engine::Mesh>();
    blueStreams->SetVertices(quad);
    blueStreams->SetColors(std::vector<Color>(4, Color::blue()));
    struct Case {
        float x;
        bool highlight;
        bool streams;
        Color expected;
    };
    // The quad without a highlight stands between two that have one, and shares the material, so a
    // highlight carried over from a neighbour would show as green on it.
    const Case cases[] = {
        {-1, true, false, {1, 0.5f, 0}},  // the material's red and the highlight's green
        {0, false, false, {1, 0, 0}},
        {1, true, true, {0, 0.5f, 0}},  // the streams' blue times red is black; the highlight stays
    };
    for (const Case& c : cases) {
        GameObject* o = GameObject::Create("quad");
        o->transform()->SetPosition({c.x, 0, 3});
        o->AddComponent<engine::MeshFilter>()->sharedMesh = makeMesh(c.highlight);
        auto* renderer = o->AddComponent<engine::MeshRenderer>();
        renderer->sharedMaterials = {red};
        if (c.streams) renderer->additionalVertexStreams = blueStreams;
    }
    const engine::Screenshot shot = Frame();
    for (const Case& c : cases) {
        const engine::Camera& camera = *engine::Camera::main();
        const Vector3 onScreen = camera.WorldToScreenPoint({c.x, 0, 3});
        // Screen points count y upwards from the bottom and screenshots count rows downwards, so
        // the row is flipped: y = 60 becomes row 59.
        const Color32 pixel = shot.At(static_cast<int>(onScreen.x), kHeight - 1 - static_cast<int>(onScreen.y));
        EXPECT_TRUE(Near(pixel, c.expected)) << "quad at x=" << c.x << ": " << int(pixel.r) << "," << int(pixel.g) << "," << int(pixel.b);
    }
}
