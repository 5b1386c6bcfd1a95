/*
 * Registers small types with validation functions and loads files that satisfy or break them. A
 * check runs on a finished object after its file has been read, and a failure becomes a LoadError
 * carrying the file, the JSON location and the reason. Each case writes one file into its own
 * temporary folder, starts an engine on that folder and compares the whole error text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/runtime/Engine.h"
#include "tests/support/TestEngine.h"

namespace {
/// Its object must have exactly `parts` children: a check that needs the file's finished hierarchy.
class Assembly : public engine::Behaviour {
public:
    int parts = 0;
};
// Adds nothing of its own, so any check that runs on it must come from the base type.
class BigAssembly : public Assembly {};

/// A data asset whose two fields only make sense together.
class Span : public engine::DataAsset {
public:
    float low = 0;
    float high = 0;
};

// Compares the real child count with the declared one. With parts 2 and one child it fails with "1
// children, not 2".
void CheckAssembly(const Assembly& assembly, engine::ReadContext& ctx) {
    const int children = static_cast<int>(assembly.transform()->childCount());
    if (children == assembly.parts) return;
    // Adds "/parts" to the reported location. It has to be a named local so that it is still in
    // scope when Fail builds the message.
    engine::ReadScope field(ctx, "parts");
    ctx.Fail(std::to_string(children) + " children, not " + std::to_string(assembly.parts));
}

// Equal bounds pass. When low is above high, the error is placed on high, so low 2 with high 1
// reports "at /high: below low".
void CheckSpan(const Span& span, engine::ReadContext& ctx) {
    if (span.low <= span.high) return;
    engine::ReadScope field(ctx, "high");
    ctx.Fail("below low");
}

// Installs the module as well as building the options. Callers pass the result to the Engine
// constructor, so the types are registered before that engine exists.
engine::EngineOptions Options(const std::string& root) {
    engine::EngineOptions options = testsupport::TestOptions(root);
    engine::Engine::InstallModule({"type-checks-test",
                                   [](engine::TypeRegistry& r) {
                                       r.Component<Assembly>("Assembly", [](engine::TypeBuilder<Assembly>& type) {
                                           type.Base<engine::Behaviour>().Field("parts", &Assembly::parts).Check(CheckAssembly);
                                       });
                                       // Names only its base and no check, which is what the
                                       // derived-type case relies on.
                                       r.Component<BigAssembly>("BigAssembly",
                                                                [](engine::TypeBuilder<BigAssembly>& type) { type.Base<Assembly>(); });
                                       r.Record<Span>("Span", [](engine::TypeBuilder<Span>& type) {
                                           type.Field("low", &Span::low).Field("high", &Span::high).Check(CheckSpan);
                                       });
                                   },
                                   {}});
    return options;
}

struct Case {
    const char* what;
    const char* file;
    const char* text;
    const char* error;  // empty: loads
};
}  // namespace

TEST(TypeChecks, RunOnceTheFileIsReadAndFailWithTheFileAndLocation) {
    // In the first case the parent comes before its child, so a check run while the parent was
    // being read would count 0 children and reject a valid file. In the derived-type case the
    // object is second in the list and has no children, hence "/objects/1" and "0 children, not
    // 1".
    const Case cases[] = {
        {"the child is listed after its parent", "prefabs/P.prefab.json",
         R"({"objects":[{"id":1,"components":[{"type":"Assembly","parts":1}]},{"id":2,"parent":1}]})", ""},
        {"a part missing", "prefabs/P.prefab.json",
         R"({"objects":[{"id":1,"components":[{"type":"Assembly","parts":2}]},{"id":2,"parent":1}]})",
         "prefabs/P.prefab.json: at /objects/0/components/0/parts: 1 children, not 2"},
        {"a derived type keeps its base's check", "prefabs/P.prefab.json",
         R"({"objects":[{"id":1},{"id":2,"parent":1,"components":[{"type":"BigAssembly","parts":1}]}]})",
         "prefabs/P.prefab.json: at /objects/1/components/0/parts: 0 children, not 1"},
        {"a data asset", "config/S.asset.json", R"({"type":"Span","low":2,"high":1})", "config/S.asset.json: at /high: below low"},
        {"a consistent data asset", "config/S.asset.json", R"({"type":"Span","low":1,"high":2})", ""},
    };
    for (const Case& c : cases) {
        testsupport::TempDir dir;
        const std::filesystem::path file = std::filesystem::path(dir.path()) / c.file;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << c.text;
        // Declared after the folder, so the engine is destroyed first and never outlives the files
        // it was started on.
        engine::Engine eng(Options(dir.path()));
        std::string error;
        try {
            // The folder decides how a file is loaded: those under config/ as a Span, the rest as
            // prefabs.
            if (std::string(c.file).starts_with("config/"))
                eng.assets().Load<Span>(c.file);
            else
                eng.assets().LoadPrefab(c.file);
        } catch (const engine::LoadError& e) {
            error = e.what();
        }
        // The string stays empty when nothing is thrown, so one comparison covers both outcomes.
        EXPECT_EQ(error, c.error) << c.what;
    }
}
