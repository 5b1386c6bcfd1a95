/*
 * Checks how the assets folder is found from the path of the executable. The first test builds
 * small folder trees and compares the folder chosen in each; the second checks that the running
 * program's real path is reported, whatever start path is passed in.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/AssetsFolder.h"
#include "tests/support/TestEngine.h"

namespace fs = std::filesystem;

TEST(AssetsFolder, FoundFromTheExecutablesPlaceBesideItFirstThenWhereInstallsPutIt) {
    const fs::path installed = InstalledAssetsFromExecutable();
    ASSERT_TRUE(installed.is_relative()) << installed;  // an installed game can move with its prefix
    // No executable file is created, only the folders, so the lookup has to work from the path
    // alone. Results are compared as strings, which is why the expected installed paths are
    // normalised first.
    const struct {
        const char* name;
        std::vector<fs::path> folders;  // made under the case's own root
        fs::path executable;
        fs::path expected;
    } cases[] = {
        {"a build folder", {"build/assets"}, "build/flotilla", "build/assets"},
        {"an installed prefix", {"prefix/bin", "prefix/bin" / installed}, "prefix/bin/flotilla", ("prefix/bin" / installed).lexically_normal()},
        {"both: the one beside wins", {"prefix/bin/assets", "prefix/bin" / installed}, "prefix/bin/flotilla", "prefix/bin/assets"},
        {"neither: the installed place, for the error", {"lonely"}, "lonely/flotilla", ("lonely" / installed).lexically_normal()},
    };
    for (const auto& c : cases) {
        // A new root for each case keeps the folders of one layout from satisfying the next.
        testsupport::TempDir root;
        for (const fs::path& folder : c.folders) fs::create_directories(root.path() / folder);
        EXPECT_EQ(DefaultAssetsFolder(root.path() / c.executable), (root.path() / c.expected).string()) << c.name;
    }
}

TEST(AssetsFolder, TheExecutableIsTheRunningOneWhereverItWasStartedFrom) {
    // The argument ends in a different file name, so the right answer cannot have been taken from
    // it.
    EXPECT_EQ(ExecutablePath("not/what/started/it").filename(), "flotilla_tests");
    EXPECT_TRUE(ExecutablePath("not/what/started/it").is_absolute());
}
