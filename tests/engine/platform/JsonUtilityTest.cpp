/*
 * Registers a small record type with an engine and checks both directions of its JSON form.
 * Writing must give compact text in the order of registration; reading fills a fresh record and
 * skips members it does not know. Text that is cut short, of the wrong shape or out of a member's
 * range must throw JsonError.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/assets/TypeBuilder.h"
#include "engine/platform/JsonUtility.h"
#include "engine/runtime/Engine.h"
#include "tests/support/TestEngine.h"

namespace {
struct Record {
    int32_t b = 0;
    std::string a;
    std::vector<float> list;
};
}  // namespace

TEST(JsonUtility, WritesCompactFieldsInDeclarationOrderAndReadsLeniently) {
    engine::Engine eng(testsupport::TestOptions());
    // b is registered before a, so output sorted by name would fail the comparison below.
    eng.types().Record<Record>("Record", [](engine::TypeBuilder<Record>& type) {
        type.Field("b", &Record::b).Field("a", &Record::a).Field("list", &Record::list);
    });
    EXPECT_EQ(engine::JsonUtility::ToJson(Record{3, "x \"y\"", {1.5f}}), R"({"b":3,"a":"x \"y\"","list":[1.5]})");

    const auto parsed = engine::JsonUtility::FromJson<Record>(R"({"a":"z","unknown":1})");
    EXPECT_EQ(parsed.a, "z");
    EXPECT_EQ(parsed.b, 0);  // absent members keep the fresh record's values

    // 4294967296 is 2^32, one past what 32 bits hold: a reader that cut it down would return 0
    // instead of throwing.
    for (const char* text : {"{\"b\":", "[1]", R"({"b":"seven"})", R"({"b":1e999})", R"({"list":[1e999]})",
                             R"({"b":18446744073709551615})",
                             R"({"b":4294967296})", R"({"b":2.5})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(engine::JsonUtility::FromJson<Record>(text), engine::JsonError);
    }
    EXPECT_EQ(engine::JsonUtility::FromJson<Record>(R"({"b":-2147483648})").b, -2147483648);
    EXPECT_EQ(engine::JsonUtility::FromJson<Record>(R"({"b":1,"unknown":18446744073709551615})").b, 1)
        << "members the record does not know are ignored, whatever they hold";
}
