/*
 * Checks the conversion of the three stage records to and from JSON. Stage bundles a record type
 * with its writer, reader and sample, so the same checks can serve different stages. A sample's
 * document is compared with a fixed text or spoiled at one place, then read into a record, which
 * is written out again for comparison. Readers work in a fixed order, stop at the first bad value
 * and then leave state at 0.
 */
#include "StageDocuments.h"

#include "Bytes.h"
#include "Samples.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

template <class Record>
struct Stage {
    bool (*toJson)(const Record&, json&);
    bool (*fromJson)(const json&, Record&);
    Record (*sample)();

    json documentOf(const Record& record) const {
        json js;
        EXPECT_TRUE(toJson(record, js));
        return js;
    }

    /// The sample's document, with the value at `pointer` replaced.
    json documentWith(const std::string& pointer, const json& value) const {
        json js = documentOf(sample());
        js[json::json_pointer(pointer)] = value;
        return js;
    }

    /// The sample is written as `text`, and every key of that is read back.
    void expectDocument(const char* text) const {
        // Objects keep their keys sorted, so the order within the text does not matter to the
        // dumps. Reading into a default record and writing it again exposes a key the reader
        // forgot, as it would come out with its default.
        const json expected = json::parse(text);
        // Compared as text, since 1 and 1.0 are equal as values.
        EXPECT_EQ(documentOf(sample()).dump(), expected.dump());
        Record record;
        EXPECT_TRUE(fromJson(expected, record));
        EXPECT_EQ(documentOf(record).dump(), expected.dump());
    }

    /// Spoils each value in turn: those before it are read, the others are not, and `state` is 0.
    void expectReadingOrder(const std::vector<std::string>& pointers) const {
        // The expected document starts with defaults and gains one sample value per round. With
        // /matchOnline/1 spoiled, for example, matchOnline must hold 412.5 and a default. A
        // pointer listed out of order fails the comparison. The key list starts as null, and
        // writing to keys/0 turns it into an array.
        json read_so_far = documentOf(Record());
        for (const std::string& pointer : pointers) {
            Record record;
            EXPECT_FALSE(fromJson(documentWith(pointer, nullptr), record)) << pointer;
            EXPECT_EQ(documentOf(record), read_so_far) << pointer;
            const json::json_pointer place(pointer);
            read_so_far[place] = documentOf(sample())[place];
        }
    }
};

const Stage<LearnStageOneInfo> one{stageOneToJson, stageOneFromJson, sampleStageOne};
const Stage<LearnStageTwoInfo> two{stageTwoToJson, stageTwoFromJson, sampleStageTwo};
const Stage<LearnStageThreeInfo> three{stageThreeToJson, stageThreeFromJson, sampleStageThree};

TEST(StageDocuments, Keys) {
    // 0.10000000149011612 is the float nearest to 0.1 widened to double, so floats are written
    // without rounding.
    one.expectDocument(R"({"state": 2, "cameraCenter": 640,
        "matchRef": [405.0, 0.10000000149011612], "matchOnline": [412.5, 96.25]})");
    // The running numbers make swapped fields show up. Keys have to match the reader letter for
    // letter, including spellings such as condutorRGB.
    two.expectDocument(R"({"state": 2, "etchSize": {"valid": true, "global": 1.0, "local": 2.0},
        "colorMode": "C3_GRAY_BIAS",
        "colorWeight": {"red": 4.0, "green": 5.0, "blue": 6.0, "bias": 7.0},
        "grayWeight": {"gray": 9.0, "bias": 10.0}, "binarizateThresh": 11.0,
        "Binarization": {"absoluteLowThresh": 14.0, "absoluteHighThresh": 15.0,
            "laminateLowGrayLevel": 16.0, "laminateHighGrayLevel": 17.0, "conductorGrayLevel": 18.0},
        "OnlinePanelInfo": {"laminateThresh": 24.0, "conductorThresh": 25.0},
        "panelStats": {"histStats": {"conductorGL": 26, "conductorAreaPCT": 27.0,
            "lowLaminateGL": 28, "lowLaminateAreaPCT": 29.0, "lowLaminateLowerGL": 30,
            "highLaminateGL": 31, "highLaminateAreaPCT": 32.0, "highLaminateUpperGL": 33}},
        "condutorRGB": [34.0, 35.0, 36.0], "laminateRGB": [37.0, 38.0, 39.0],
        "regisistorResult": {"valid": true, "keys": [
            {"id": 40, "onlinePoint": [41.0, 42.0], "refPoint": [43.0, 44.0]},
            {"id": 45, "onlinePoint": [46.0, 47.0], "refPoint": [48.0, 49.0]}]}})");
    three.expectDocument(R"({"state": 2, "refOffset": [1, 2], "refOffsetRotated": [3, 4],
        "thinLength": 5.0, "drillThickness": 6.0, "imageSize": [7, 8],
        "boardCorner": {"valid": true, "tablePoint": [9.0, 10.0],
            "tableToImage": [11.0, 12.0, 13.0, 14.0, 15.0, 16.0]},
        "refCorner": {"valid": false, "point": [17, 18]}})");
}

TEST(StageDocuments, AFailedReadKeepsWhatCameBefore) {
    // This is the reader's order, not that of the keys: matchOnline comes before matchRef. Moving
    // a read changes what a failed load leaves behind and breaks this list.
    one.expectReadingOrder(
        {"/matchOnline/0", "/matchOnline/1", "/matchRef/0", "/matchRef/1", "/cameraCenter"});

    const std::string levels = "/Binarization/";
    const std::string stats = "/panelStats/histStats/";
    two.expectReadingOrder({"/etchSize/valid",
                            "/etchSize/local",
                            "/etchSize/global",
                            "/colorMode",
                            "/colorWeight/red",
                            "/colorWeight/green",
                            "/colorWeight/blue",
                            "/colorWeight/bias",
                            "/grayWeight/gray",
                            "/grayWeight/bias",
                            "/binarizateThresh",
                            levels + "laminateLowGrayLevel",
                            levels + "absoluteLowThresh",
                            levels + "laminateHighGrayLevel",
                            levels + "absoluteHighThresh",
                            levels + "conductorGrayLevel",
                            "/OnlinePanelInfo/laminateThresh",
                            "/OnlinePanelInfo/conductorThresh",
                            stats + "conductorGL",
                            stats + "conductorAreaPCT",
                            stats + "lowLaminateGL",
                            stats + "lowLaminateAreaPCT",
                            stats + "lowLaminateLowerGL",
                            stats + "highLaminateGL",
                            stats + "highLaminateAreaPCT",
                            stats + "highLaminateUpperGL",
                            "/condutorRGB",
                            "/laminateRGB",
                            "/regisistorResult/valid",
                            "/regisistorResult/keys/0",
                            "/regisistorResult/keys/1"});

    three.expectReadingOrder({"/refOffset/0", "/refOffset/1", "/refOffsetRotated", "/thinLength",
                              "/drillThickness", "/imageSize/0", "/imageSize/1",
                              "/boardCorner/valid", "/boardCorner/tablePoint",
                              "/boardCorner/tableToImage", "/refCorner/valid", "/refCorner/point"});
}

TEST(StageDocuments, WhatIsMissingOrShortFailsTheRead) {
    for (const json& document :
         {json::array(), json(3), json(), json::object(),
          three.documentWith("/boardCorner/tableToImage", {1, 2, 3, 4, 5})}) {
        LearnStageThreeInfo record;
        // The leftover 9 must not survive a failed read, or the record would look usable. Five of
        // the six matrix values are not enough, and none of them is kept.
        record.state = LearnRecordState{9};
        EXPECT_FALSE(stageThreeFromJson(document, record)) << document;
        EXPECT_EQ(record.state, LearnRecordState{0});
        EXPECT_EQ(record.boardCorner.tableToImage, cv::Matx23d::zeros());
    }
}

TEST(StageDocuments, IntegersAreTruncatedAndHaveToFit) {
    LearnStageThreeInfo record;
    // The fraction is cut off before the range is checked, so 2147483647.9 still fits as
    // INT32_MAX. The element past the second is not looked at.
    EXPECT_TRUE(stageThreeFromJson(
        three.documentWith("/refOffset", {2147483647.9, -2147483648.9, "ignored"}), record));
    EXPECT_EQ(record.refOffset, cv::Point(INT32_MAX, INT32_MIN));

    // 4294967298 is 2^32 + 2 and would wrap to a plausible 2, and 18446744073709551615 would turn
    // into -1. Parsing the text gives a number the type it would have when read from a file.
    for (const char* number :
         {"2147483648", "-2147483649", "4294967298", "18446744073709551615", "1e30"}) {
        for (const char* pointer : {"/state", "/refOffset/1", "/imageSize/0"}) {
            EXPECT_FALSE(
                stageThreeFromJson(three.documentWith(pointer, json::parse(number)), record))
                << pointer << ' ' << number;
        }
    }
}

TEST(StageDocuments, ColourModes) {
    LearnStageTwoInfo record;
    // Names match without regard to case, but red_green with its underscore is unknown and gives
    // 0; the read succeeds all the same.
    for (const auto& [text, mode] :
         {std::pair("c1_Gray_bias", 2), {"RED GREEN", 2}, {"red_green", 0}}) {
        EXPECT_TRUE(stageTwoFromJson(two.documentWith("/colorMode", text), record));
        EXPECT_EQ(record.colorMode, ColorMode{mode}) << text;
    }
    // A mode that has no name is written by leaving the key out.
    record.colorMode = ColorMode{3};
    EXPECT_EQ(two.documentOf(record).count("colorMode"), 0u);
}

TEST(StageDocuments, AReadReplacesTheKeyListAndLeavesWhatHasNoKey) {
    LearnStageTwoInfo expected = sampleStageTwo();
    expected.regisistorResult.keys.clear();
    json document = two.documentOf(expected);
    // An empty list is written as null, so the reader has to accept null here as an empty list.
    EXPECT_TRUE(document["regisistorResult"].at("keys").is_null());

    LearnStageTwoInfo record = sampleStageTwo();
    EXPECT_TRUE(stageTwoFromJson(document, record));
    // The encoded records also cover fields that no key holds, and these must still have the
    // sample's values.
    EXPECT_EQ(encode(record), encode(expected));

    record = sampleStageTwo();
    document["regisistorResult"].erase("keys");
    // A missing key fails the read, but the old list has been emptied by then.
    EXPECT_FALSE(stageTwoFromJson(document, record));
    EXPECT_TRUE(record.regisistorResult.keys.empty());
}

} // namespace
