/*
 * Times the classify collector, the panel querier, defect merging and the blob codec on generated
 * records, then holds ratios between those times to fixed goals. main registers the benchmarks
 * under names built from case and size, runs them with a Ratios object as the reporter, and only
 * then calls checkRatios, which looks the best times up by those same names. A name spelt
 * differently in the two places drops its check without a message. The exit code tells whether the
 * ratios were kept.
 */
#include "AllocationWatch.h"
#include "Blob.h"
#include "CapturedLog.h"
#include "ClassifyRecords.h"
#include "Layouts.h"
#include "Merging.h"
#include "PlainMerging.h"
#include "Ratios.h"

#include <orvalis/PCBClassifyCollector.h>
#include <orvalis/PCBPanelResultQuerier.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

/// Times the call of what `prepare` returns, but not the destruction of that call's result.
template <class Prepare>
void measure(const std::string& name, Prepare prepare) {
    const auto run = [prepare](benchmark::State& state) {
        // The input is made once per run, outside the clock, and the same work object is called in
        // each iteration. Its captured data must therefore still be fit for the next call.
        auto work = prepare();
        while (state.KeepRunning()) {
            const auto start = std::chrono::steady_clock::now();
            const auto result = work();
            benchmark::DoNotOptimize(&result);
            const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
            state.SetIterationTime(time.count());
            takeLog();
        }
    };
    benchmark::RegisterBenchmark(name.c_str(), run)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

void measureClassification(int productCount) {
    measure("classify/" + std::to_string(productCount), [productCount] {
        PCBClassifyResult result;
        result.classifyState = ClassifyState::Classified;
        for (int i = 0; i < productCount; ++i) {
            result.productScores.push_back({std::to_string(i), "top", {0.5f, 0.25f}, {0.125f}});
        }
        // The four Mats share one buffer, since copying a cv::Mat does not copy its data. With
        // 1000 products the pool gets 2000 candidates: upright ones with 4 * 2 scores and rotated
        // ones with 4 * 1. The lambda is mutable because the collector takes a non-const
        // reference.
        return [blobs = std::vector(4, toMat(result))]() mutable {
            return PCBClassifyCollector(blobs);
        };
    });
}

void measureQuerier(const Layout& layout, int count) {
    measure("querier/" + layout.name + "/" + std::to_string(count), [layout, count] {
        return [blobs = std::vector<cv::Mat>{toMat(panelOf(layout, count))}] {
            return PCBPanelResultQuerier(blobs);
        };
    });
}

void measureMerging(const std::string& name, decltype(mergeDefects)* merge, int count) {
    measure(name + "/" + std::to_string(count), [merge, count] {
        return [merge, panel = panelOf(layouts().front(), count)] {
            // The panel is reused between iterations, so each call works on a fresh copy. The copy
            // and the buckets count towards the time of both algorithms.
            std::vector<PCBDefectBase> defects(panel.panelDefects.defects.begin(),
                                               panel.panelDefects.defects.end());
            Buckets buckets = bucketsOf(defects);
            merge(buckets, panel.mergeParams);
            return defects;
        };
    });
}

void measureCodec(int count) {
    measure("decode", [count] {
        return [blob = toMat(outlinedPanel(count))] { return fromMat<PCBPanelResult>(blob); };
    });
    measure("deep copy", [count] {
        return [panel = fromMat<PCBPanelResult>(toMat(outlinedPanel(count)))] { return panel; };
    });
    measure("serialize", [count] {
        const PCBPanelResult panel = outlinedPanel(count);
        // The target is made beforehand from the same panel, so it has the right size and only the
        // writing is timed.
        return [panel, target = toMat(panel)]() mutable {
            char* ptr = target.ptr<char>();
            serialize(ptr, panel);
            return ptr;
        };
    });
    measure("memcpy", [count] {
        const cv::Mat source = toMat(outlinedPanel(count));
        // A plain cv::Mat copy would share the source's buffer; clone gives the target one of its
        // own.
        return [source, target = source.clone()] {
            return std::memcpy(target.data, source.data, source.total());
        };
    });
}

double peakMemoryPerBlobByte(int count) {
    const std::vector<cv::Mat> blobs{toMat(outlinedPanel(count))};
    // Stands after the blobs and before the querier, so that the blobs are already allocated when
    // the watch begins.
    const AllocationWatch watch;
    const PCBPanelResultQuerier querier(blobs);
    return static_cast<double>(watch.peak()) / static_cast<double>(blobs[0].total());
}

void checkRatios(Ratios& ratios) {
    std::puts("\nRatios");
    for (const Layout& layout : layouts()) {
        const std::string name = "querier/" + layout.name;
        // Ten times the defects may take 20 times as long. Growth as n log n gives about 12.5,
        // quadratic growth 100.
        ratios.check(name + "/100000", name + "/10000", {Goal::AtMost, 20});
    }
    ratios.check("merge/100", "plain loops/100", {Goal::AtMost, 2});
    // From here the plain loops are the measured side, so the goal turns into a lead that merge
    // must at least have.
    ratios.check("plain loops/10000", "merge/10000", {Goal::AtLeast, 30});
    ratios.check("plain loops/100000", "merge/100000", {Goal::AtLeast, 200});
    ratios.check("decode", "deep copy", {Goal::AtMost, 1.1});
    ratios.check("serialize", "memcpy", {Goal::AtMost, 2});
    ratios.check("classify/10000", "classify/1000", {Goal::AtMost, 20});
    ratios.checkRatio("peak memory : blob bytes", peakMemoryPerBlobByte(100000),
                      {Goal::AtMost, 2.5});
}

} // namespace

int main(int argc, char** argv) {
    for (const Layout& layout : layouts()) {
        measureQuerier(layout, 10000);
        measureQuerier(layout, 100000);
    }
    for (const int count : {100, 10000, 100000}) {
        measureMerging("merge", mergeDefects, count);
        measureMerging("plain loops", mergePlainly, count);
    }
    measureCodec(20000);
    measureClassification(1000);
    measureClassification(10000);

    // A filter flag may leave benchmarks out. Ratios that lack a time are then skipped, but the
    // peak memory is still checked, as it needs no benchmark.
    benchmark::Initialize(&argc, argv);
    Ratios ratios;
    benchmark::RunSpecifiedBenchmarks(&ratios);
    checkRatios(ratios);
    return ratios.passed() ? EXIT_SUCCESS : EXIT_FAILURE;
}
