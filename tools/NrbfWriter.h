#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace KivCore {

// The records of the .NET Remoting Binary Format ([MS-NRBF]) that an object
// graph of classes, lists, strings and primitives needs, written little-endian
// into one byte string. Each method writes one record (or one value of a
// record's member list) exactly as the format lays it out.
class NrbfWriter {
public:
    enum class RecordType : uint8_t {
        SerializedStreamHeader = 0,
        ClassWithId = 1,
        SystemClassWithMembersAndTypes = 4,
        ClassWithMembersAndTypes = 5,
        BinaryObjectString = 6,
        BinaryArray = 7,
        MemberReference = 9,
        ObjectNull = 10,
        MessageEnd = 11,
        BinaryLibrary = 12,
        ObjectNullMultiple256 = 13,
        ObjectNullMultiple = 14,
    };
    enum class BinaryType : uint8_t { Primitive = 0, String = 1, Object = 2, SystemClass = 3, Class = 4 };
    enum class PrimitiveType : uint8_t { Boolean = 1, Double = 6, Int32 = 8, Int64 = 9, Single = 11 };

    // One member's entry in a MemberTypeInfo: its binary type and the
    // additional information that type carries.
    struct MemberType {
        BinaryType type = BinaryType::Primitive;
        PrimitiveType primitive = PrimitiveType::Int32;  // Primitive
        std::string className;                           // SystemClass, Class
        int32_t libraryId = 0;                           // Class
    };
    struct ClassInfo {
        int32_t objectId = 0;
        std::string name;
        std::vector<std::string> memberNames;
    };

    const std::string& Bytes() const { return bytes_; }

    void Header(int32_t rootId, int32_t headerId = -1);
    void Library(int32_t libraryId, std::string_view name);
    void ClassWithMembersAndTypes(const ClassInfo& info, const std::vector<MemberType>& types,
                                  int32_t libraryId);
    void SystemClassWithMembersAndTypes(const ClassInfo& info, const std::vector<MemberType>& types);
    void ClassWithId(int32_t objectId, int32_t metadataId);
    void ObjectString(int32_t objectId, std::string_view value);
    // A single-dimension array of class instances, zero-based.
    void ClassArray(int32_t objectId, int32_t length, std::string_view elementClass, int32_t libraryId);
    void Reference(int32_t idRef);
    // A run of null entries, in the shortest record that holds it.
    void Nulls(int32_t count);
    void End();

    void Int32(int32_t v);
    void Int64(int64_t v);
    void Single(float v);
    void Double(double v);
    void Boolean(bool v);
    // UTF-8 bytes after their count in 7-bit groups, low group first.
    void LengthPrefixedString(std::string_view s);

private:
    void Record(RecordType type) { bytes_.push_back(static_cast<char>(type)); }
    void Byte(uint8_t b) { bytes_.push_back(static_cast<char>(b)); }
    void Info(const ClassInfo& info);
    void Types(const std::vector<MemberType>& types);

    std::string bytes_;
};

}  // namespace KivCore
