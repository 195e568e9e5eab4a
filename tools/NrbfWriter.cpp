/*
 * Builds a .NET binary message by appending to one buffer, bytes_. Each record opens with a type
 * byte from Record, followed by its fields. Neither order nor ids are checked, so the caller must
 * emit the header first, follow each class record with its member values in declared order, and
 * finish with End.
 */
#include "tools/NrbfWriter.h"

#include <bit>
#include <cstring>

namespace KivCore {

// Shifting the unsigned copy emits the low byte first whatever the host's byte order: 0x12345678
// becomes 78 56 34 12, and -1 becomes four FF bytes.
void NrbfWriter::Int32(int32_t v) {
    auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) Byte(static_cast<uint8_t>(u >> (8 * i)));
}

void NrbfWriter::Int64(int64_t v) {
    auto u = static_cast<uint64_t>(v);
    for (int i = 0; i < 8; ++i) Byte(static_cast<uint8_t>(u >> (8 * i)));
}

void NrbfWriter::Single(float v) {
    Int32(static_cast<int32_t>(std::bit_cast<uint32_t>(v)));
}

void NrbfWriter::Double(double v) {
    Int64(static_cast<int64_t>(std::bit_cast<uint64_t>(v)));
}

void NrbfWriter::Boolean(bool v) {
    Byte(v ? 1 : 0);
}

void NrbfWriter::LengthPrefixedString(std::string_view s) {
    auto length = static_cast<uint32_t>(s.size());
    // Seven bits go out per byte, with the high bit set while more follow: a length of 300 gives
    // AC 02. Testing after the body makes an empty string still write its single 0 byte.
    do {
        uint8_t group = length & 0x7F;
        length >>= 7;
        Byte(length ? static_cast<uint8_t>(group | 0x80) : group);
    } while (length);
    bytes_.append(s);
}

void NrbfWriter::Header(int32_t rootId, int32_t headerId) {
    Record(RecordType::SerializedStreamHeader);
    Int32(rootId);
    Int32(headerId);
    Int32(1);  // major version
    Int32(0);  // minor version
}

void NrbfWriter::Library(int32_t libraryId, std::string_view name) {
    Record(RecordType::BinaryLibrary);
    Int32(libraryId);
    LengthPrefixedString(name);
}

void NrbfWriter::Info(const ClassInfo& info) {
    Int32(info.objectId);
    LengthPrefixedString(info.name);
    // The member count stands here only, so the types passed alongside must hold one entry per
    // name, in the same order.
    Int32(static_cast<int32_t>(info.memberNames.size()));
    for (const std::string& name : info.memberNames) LengthPrefixedString(name);
}

// Two passes, because the format puts all type bytes before any additional information: an Int32
// member followed by a string member gives 00 01, then 08 for the Int32 alone.
void NrbfWriter::Types(const std::vector<MemberType>& types) {
    for (const MemberType& t : types) Byte(static_cast<uint8_t>(t.type));
    for (const MemberType& t : types) {
        switch (t.type) {
            case BinaryType::Primitive:
                Byte(static_cast<uint8_t>(t.primitive));
                break;
            case BinaryType::SystemClass:
                LengthPrefixedString(t.className);
                break;
            case BinaryType::Class:
                LengthPrefixedString(t.className);
                Int32(t.libraryId);
                break;
            case BinaryType::String:
            case BinaryType::Object:
                break;
        }
    }
}

void NrbfWriter::ClassWithMembersAndTypes(const ClassInfo& info, const std::vector<MemberType>& types,
                                          int32_t libraryId) {
    Record(RecordType::ClassWithMembersAndTypes);
    Info(info);
    Types(types);
    Int32(libraryId);
}

void NrbfWriter::SystemClassWithMembersAndTypes(const ClassInfo& info, const std::vector<MemberType>& types) {
    Record(RecordType::SystemClassWithMembersAndTypes);
    Info(info);
    Types(types);
}

void NrbfWriter::ClassWithId(int32_t objectId, int32_t metadataId) {
    Record(RecordType::ClassWithId);
    Int32(objectId);
    Int32(metadataId);
}

void NrbfWriter::ObjectString(int32_t objectId, std::string_view value) {
    Record(RecordType::BinaryObjectString);
    Int32(objectId);
    LengthPrefixedString(value);
}

// Writes only the array's head; the caller then supplies entries for length elements, where a run
// from Nulls counts as that many.
void NrbfWriter::ClassArray(int32_t objectId, int32_t length, std::string_view elementClass,
                            int32_t libraryId) {
    Record(RecordType::BinaryArray);
    Int32(objectId);
    Byte(0);   // BinaryArrayTypeEnumeration.Single
    Int32(1);  // rank
    Int32(length);
    Byte(static_cast<uint8_t>(BinaryType::Class));
    LengthPrefixedString(elementClass);
    Int32(libraryId);
}

void NrbfWriter::Reference(int32_t idRef) {
    Record(RecordType::MemberReference);
    Int32(idRef);
}

// One null takes 1 byte, 2 to 255 take 2, and longer runs take 5: 300 becomes 0E 2C 01 00 00. A
// count of zero or less writes nothing.
void NrbfWriter::Nulls(int32_t count) {
    if (count <= 0) return;
    if (count == 1) {
        Record(RecordType::ObjectNull);
    } else if (count < 256) {
        Record(RecordType::ObjectNullMultiple256);
        Byte(static_cast<uint8_t>(count));
    } else {
        Record(RecordType::ObjectNullMultiple);
        Int32(count);
    }
}

void NrbfWriter::End() {
    Record(RecordType::MessageEnd);
}

}  // namespace KivCore
