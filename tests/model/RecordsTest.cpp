// The bytes of every record, spelt out without the codec: a round trip alone would miss a mistake
// that writer and reader share.

#include "Bytes.h"
#include "Samples.h"

#include <gtest/gtest.h>

namespace {

template <class Record>
void expectBytes(const Record& record, const std::string& bytes) {
    EXPECT_EQ(encode(record), bytes);
    EXPECT_EQ(encode(decode<Record>(bytes)), bytes);
}

TEST(Records, ClassifyResult) {
    expectBytes(PCBClassifyResult(), zeros(29));
    expectBytes(sampleClassifyResult(), image(7) + zeros(1) + image(1) + counted("tag") +
                                            image(2, 3, 1) + counted("A") + counted("xy") +
                                            image(2, 0.5f, 1.0f, 1, 0.25f));
}

TEST(Records, ImageInfo) {
    expectBytes(PCBImageInfo(), zeros(38));
    expectBytes(PCBImageInfo{true, "A", "B", 0.5f, false, {"t", 1, 2}},
                hex("01  01 00 00 00 00 00 00 00 41  01 00 00 00 00 00 00 00 42  00 00 00 3F  00"
                    "    01 00 00 00 00 00 00 00 74  01 00 00 00  02 00 00 00"));
}

} // namespace
