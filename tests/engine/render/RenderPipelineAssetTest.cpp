/*
 * Checks how the render scale reaches the engine: from the project's settings file at start-up, or
 * through SetRenderScale afterwards. AssetsWith writes a small assets folder, an Engine is started
 * on it, and the pipeline in use is compared with the file's contents. The two ways treat a bad
 * value differently: a file stops the engine from starting, while the setter clamps the value or
 * ignores it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/LoadError.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/runtime/Engine.h"
#include "tests/support/TestEngine.h"

namespace {

// An assets folder holding only the project's pipeline settings file with this text (none: no file).
std::string AssetsWith(const testsupport::TempDir& dir, const std::optional<std::string>& pipeline) {
    // The output stream creates a file but not its folder, so the folder has to exist first.
    std::filesystem::create_directories(dir.path() + "/config");
    // The stream is a temporary that closes at the end of this statement, so the whole text is on
    // disk before an engine reads it.
    if (pipeline) std::ofstream(dir.path() + "/" + engine::RenderPipelineAsset::kProjectPath) << *pipeline;
    return dir.path();
}

TEST(RenderPipelineAsset, TheEngineDrawsWithTheProjectFileShareItWithTheAssetsAndStartsFromItsScale) {
    struct Case {
        const char* name;
        std::optional<std::string> file;
        float scale;
    };
    const Case cases[] = {{"no file: the defaults", std::nullopt, 1},
                          {"the file's scale", R"({"type": "RenderPipelineAsset", "renderScale": 0.8})", 0.8f},
                          {"a field left out keeps its default", R"({"type": "RenderPipelineAsset"})", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps one case's file from the next. It is declared before
        // the engine, so it outlives it.
        const testsupport::TempDir dir;
        engine::Engine eng(testsupport::TestOptions(AssetsWith(dir, c.file)));
        EXPECT_FLOAT_EQ(engine::GraphicsSettings::renderPipelineAsset().renderScale(), c.scale);
        // Compares addresses, not values: the global settings and the engine must hold one and the
        // same object.
        EXPECT_EQ(&engine::GraphicsSettings::renderPipelineAsset(), &eng.renderPipeline());
        if (c.file) {
            EXPECT_EQ(eng.assets().Load<engine::RenderPipelineAsset>(engine::RenderPipelineAsset::kProjectPath).get(), &eng.renderPipeline())
                << "a component naming the file changes what is drawn";
        }
    }
}

TEST(RenderPipelineAsset, AScaleOutsideTheRangeIsALoadErrorNamingTheFile) {
    // These texts are pasted into the JSON as they stand, so the last one brings its own quotes
    // and becomes a string where a number is expected.
    for (const char* scale : {"0", "-1", "2.5", "\"half\""}) {
        SCOPED_TRACE(scale);
        const testsupport::TempDir dir;
        const std::string root = AssetsWith(dir, std::string(R"({"type": "RenderPipelineAsset", "renderScale": )") + scale + "}");
        try {
            engine::Engine eng(testsupport::TestOptions(root));
            // Reached only when the constructor accepted the file; an exception of another type
            // also fails the test, as nothing here catches it.
            ADD_FAILURE() << "loaded";
        } catch (const engine::LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(engine::RenderPipelineAsset::kProjectPath), std::string::npos) << e.what();
        }
    }
}

TEST(RenderPipelineAsset, SetRenderScaleKeepsTheScaleInItsRange) {
    struct Case {
        float asked;
        float kept;
    };
    // In turn on one asset: a value that is not a number keeps the one before.
    const Case cases[] = {{0.5f, 0.5f}, {std::nanf(""), 0.5f}, {0, engine::RenderPipelineAsset::kMinRenderScale},
                          {5, engine::RenderPipelineAsset::kMaxRenderScale}};
    // One asset serves all the cases, because the second needs the 0.5 left by the first to show
    // that the old value is kept.
    engine::RenderPipelineAsset pipeline;
    for (const Case& c : cases) {
        pipeline.SetRenderScale(c.asked);
        EXPECT_FLOAT_EQ(pipeline.renderScale(), c.kept) << "asked " << c.asked;
    }
}

}  // namespace
