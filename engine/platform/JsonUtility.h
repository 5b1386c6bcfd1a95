#pragma once
#include <string>
#include <typeinfo>

#include "engine/assets/FieldContext.h"

namespace engine {

class TypeRegistry;

/// Compact JSON of registered plain records, fields in declaration order (no spaces, no line breaks).
/// Parsing fills a fresh record: members the text lacks keep the record's defaults, unknown members are
/// ignored. A text that is not a JSON form of the record (malformed, a member of the wrong kind, a
/// number beyond what its field holds such as 1e999 or an integer past the field's range) throws
/// JsonError, never another exception.
class JsonUtility {
public:
    template <class T>
    static std::string ToJson(const T& record) {
        return ToJson(&record, typeid(T));
    }
    template <class T>
    static T FromJson(const std::string& text) {
        T record{};
        FromJsonOverwrite(text, &record, typeid(T));
        return record;
    }

private:
    static std::string ToJson(const void* record, const std::type_info& type);
    static void FromJsonOverwrite(const std::string& text, void* record, const std::type_info& type);
};

/// A text that is not a JSON form of the record.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
