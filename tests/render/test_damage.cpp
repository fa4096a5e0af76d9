// SPDX-License-Identifier: MIT
// What changed from one frame to the next and the region a picture must draw
// again: records of looks and places in, rectangles out; no display needed.
#include "render/Damage.h"
#include "support/ViewMapping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// One drawable as a case states it: a look number, where a different number from the last frame
// counts as a different appearance, and the pixel rectangle it reaches.
struct Drawn {
    std::uint64_t look;
    sf::IntRect reach;
};

// Records keep the order they are given in, because drawing order matters to the comparison (see
// the swap case). Any other fields of a record keep the values emplace_back gives them.
FrameRecords recordsOf(const std::vector<Drawn>& drawn) {
    FrameRecords records;
    for (const Drawn& d : drawn) {
        FrameRecord& record = records.emplace_back();
        record.look = d.look;
        record.reach = d.reach;
    }
    return records;
}

// The test does not rely on the order a Region yields its rectangles: it sorts by top, then left.
// For example, {300,500} and {100,500} share a top, so the one at left 100 comes first.
std::vector<sf::IntRect> sorted(const Region& region) {
    std::vector<sf::IntRect> rects(region.begin(), region.end());
    std::sort(rects.begin(), rects.end(), [](const sf::IntRect& a, const sf::IntRect& b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    return rects;
}

// kWhole matches the 1280x720 target that gameViewOn(1280, 720) maps to, so a whole-target result
// compares equal to it.
const sf::IntRect kWhole{0, 0, 1280, 720};
const sf::IntRect kSky{0, 0, 1280, 400};
const sf::IntRect kItem{100, 500, 40, 40};
const sf::IntRect kItemMoved{300, 500, 40, 40};
const sf::IntRect kBird{800, 300, 200, 300};
const sf::IntRect kMark{600, 100, 60, 30};

TEST(Damage, ChangedPixelsFromOneFrameToTheNext) {
    const struct {
        const char* what;
        std::vector<Drawn> last, now;
        std::vector<sf::IntRect> changed;
    } cases[] = {
        {"nothing changed", {{1, kSky}, {2, kItem}}, {{1, kSky}, {2, kItem}}, {}},
        {"a moved item: where it was and where it is", {{1, kSky}, {2, kItem}}, {{1, kSky}, {3, kItemMoved}},
         {kItem, kItemMoved}},
        {"a mark appears", {{1, kSky}}, {{1, kSky}, {4, kMark}}, {kMark}},
        {"a mark goes", {{1, kSky}, {4, kMark}}, {{1, kSky}}, {kMark}},
        {"two swap places in the drawing order: where the later one lies",
         {{1, kSky}, {5, kBird}, {2, kItem}}, {{1, kSky}, {2, kItem}, {5, kBird}}, {kBird}},
        {"the same drawable twice, once gone", {{2, kItem}, {2, kItem}}, {{2, kItem}}, {kItem}},
        {"a drawable of unknown place changes everywhere", {{1, kSky}, {6, kWhole}}, {{1, kSky}, {7, kWhole}},
         {kWhole}},
    };
    // Each case starts a fresh Damage. The first compare has nothing recorded, and only after
    // record(last) does the second compare see what changed between the two frames.
    for (const auto& c : cases) {
        Damage damage;
        const pixelRects::Mapping mapping = gameViewOn(1280, 720);
        const FrameRecords last = recordsOf(c.last);
        // Compare comes before record: record stores the frame that the next compare is measured
        // against.
        damage.compare(last, mapping);
        damage.record(last);
        damage.compare(recordsOf(c.now), mapping);
        std::vector<sf::IntRect> expected = c.changed;
        std::sort(expected.begin(), expected.end(), [](const sf::IntRect& a, const sf::IntRect& b) {
            return a.top != b.top ? a.top < b.top : a.left < b.left;
        });
        EXPECT_EQ(sorted(damage.changed()), expected) << c.what;
        // A picture that holds the last frame needs only what changed, while one holding an older
        // frame must draw the whole target.
        EXPECT_EQ(sorted(damage.toDraw(true)), expected) << c.what << ": a picture of the last frame";
        EXPECT_EQ(sorted(damage.toDraw(false)), std::vector<sf::IntRect>{kWhole})
            << c.what << ": a picture of an older frame";
    }
}

// Everything is decided in one place: with nothing to compare with, after a
// new size or view, and for a picture behind; and most of the target changed
// is told apart from a part of it.
TEST(Damage, EverythingWhereNothingRecordedHolds) {
    const FrameRecords frame = recordsOf({{1, kSky}, {2, kItem}});
    const pixelRects::Mapping small = gameViewOn(1280, 720);
    const pixelRects::Mapping large = gameViewOn(1920, 1080);
    Damage damage;
    // With nothing recorded, the whole target counts as changed, and that is most of it.
    damage.compare(frame, small);
    EXPECT_EQ(sorted(damage.changed()), std::vector<sf::IntRect>{kWhole}) << "the first frame";
    EXPECT_TRUE(damage.mostChanged());
    EXPECT_TRUE(damage.everything(damage.toDraw(true)));
    damage.record(frame);

    damage.compare(frame, small);
    EXPECT_TRUE(damage.changed().empty()) << "the same frame";
    EXPECT_FALSE(damage.mostChanged());
    EXPECT_FALSE(damage.everything(damage.toDraw(true)));
    damage.record(frame);

    // Same records, but a larger mapping: the whole 1920x1080 target is changed even though
    // nothing moved.
    damage.compare(frame, large);
    EXPECT_EQ(sorted(damage.changed()), std::vector<sf::IntRect>{sf::IntRect(0, 0, 1920, 1080)}) << "a new size";
    damage.record(frame);
    damage.compare(frame, large);
    EXPECT_TRUE(damage.changed().empty()) << "the new size recorded";

    // The target is 1280*720 = 921600 pixels, so three quarters is 691200. 1280*540 reaches
    // exactly that; 1280*539 = 689920 falls short, and 640*360 = 230400 is a quarter.
    const struct {
        const char* what;
        sf::IntRect moved;
        bool most;
    } shares[] = {{"a quarter", {0, 0, 640, 360}, false},
                  {"just under three quarters", {0, 0, 1280, 539}, false},
                  {"three quarters", {0, 0, 1280, 540}, true}};
    for (const auto& s : shares) {
        Damage shared;
        // The earlier look has an empty reach, so the change is just the new look's rectangle.
        const FrameRecords before = recordsOf({{8, {}}});
        shared.compare(before, small);
        shared.record(before);
        shared.compare(recordsOf({{9, s.moved}}), small);
        EXPECT_EQ(shared.mostChanged(), s.most) << s.what;
    }
}

}  // namespace
