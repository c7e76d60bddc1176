// Decoding art ahead on worker threads: the queue's run-once rules, and sprites whose pixels are
// asked for before they are drawn. Nothing here waits on the clock: where a job must be running on
// a worker, the test waits for the job to say so.
#include "RenderTestSupport.hpp"

#include "engine/resources/DecodeQueue.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <future>
#include <thread>

namespace maz::test {
namespace {

TEST(DecodeQueueTest, EachJobRunsOnceOnTheCallerWhenNoWorkerHasIt) {
    struct Case {
        const char* name;
        int workers;
        bool stopFirst;
    } cases[] = {{"no workers", 0, false}, {"stopped queue", 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecodeQueue q(c.workers);
        if (c.stopFirst) q.Stop();
        const auto caller = std::this_thread::get_id();
        int runs = 0, cancelledRuns = 0;
        std::thread::id ranOn;
        DecodeQueue::JobPtr job = q.Submit([&] {
            ++runs;
            ranOn = std::this_thread::get_id();
        });
        DecodeQueue::JobPtr dropped = q.Submit([&] { ++cancelledRuns; });
        q.Cancel(*dropped);
        q.Finish(*job);
        q.Finish(*job); // finished already: not again
        q.Finish(*dropped);
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(ranOn, caller);
        EXPECT_EQ(cancelledRuns, 0);
        EXPECT_EQ(q.counts().onCaller, 1);
        EXPECT_EQ(q.counts().onWorkers, 0);
    }
}

TEST(DecodeQueueTest, WaitingForARunningJobHelpsWithTheQueue) {
    DecodeQueue q(1);
    std::promise<void> started, release;
    std::shared_future<void> released = release.get_future().share();
    DecodeQueue::JobPtr slow = q.Submit([&, released] {
        started.set_value();
        released.wait(); // held until the job queued behind it has run
    });
    started.get_future().wait(); // the only worker is inside `slow` now
    std::thread::id helperRanOn;
    DecodeQueue::JobPtr next = q.Submit([&] {
        helperRanOn = std::this_thread::get_id();
        release.set_value();
    });
    // The worker cannot take `next` before `slow` ends, and `slow` ends only once `next` ran: the
    // caller runs it while it waits.
    q.Finish(*slow);
    EXPECT_EQ(helperRanOn, std::this_thread::get_id());
    q.Finish(*next);
    EXPECT_EQ(q.counts().onWorkers, 1);
    EXPECT_EQ(q.counts().onCaller, 1);
}

TEST(DecodeQueueTest, ManyJobsAllRunOnceWithWorkersAndCallerTogether) {
    DecodeQueue q(3);
    std::vector<int> runs(200, 0); // each job writes only its own slot
    std::vector<DecodeQueue::JobPtr> jobs;
    for (size_t i = 0; i < runs.size(); ++i)
        jobs.push_back(q.Submit([&runs, i] { ++runs[i]; }));
    for (auto it = jobs.rbegin(); it != jobs.rend(); ++it) // from the back: the caller takes some itself
        q.Finish(**it);
    EXPECT_EQ(std::count(runs.begin(), runs.end(), 1), static_cast<long>(runs.size()));
    EXPECT_EQ(q.counts().onWorkers + q.counts().onCaller, static_cast<int>(runs.size()));
}

// Sprites from files, decoded ahead with a chosen number of workers (the default again afterwards).
class DecodeAheadTest : public ::testing::Test {
protected:
    ~DecodeAheadTest() override {
        Resources::SetDecodeWorkers(-1);
        Resources::SetDecodeFormat(0);
    }
    // A PNG whose every pixel differs (channels and alpha), so a swapped or shifted byte shows.
    void WriteGradient(const std::string& rel, int w, int h, bool opaque) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_TRUE(s);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                p[0] = static_cast<uint8_t>(x * 7);
                p[1] = static_cast<uint8_t>(y * 11);
                p[2] = static_cast<uint8_t>(x * y + 3);
                p[3] = opaque ? 255 : static_cast<uint8_t>(40 + x + y);
            }
        ASSERT_EQ(IMG_SavePNG(s, assets.File(rel + ".png").c_str()), 0);
        SDL_FreeSurface(s);
    }
    // The file's pixels as RGBA bytes, read straight from the decoder.
    std::vector<uint8_t> FilePixels(const std::string& rel) {
        SDL_Surface* s = IMG_Load(assets.File(rel + ".png").c_str());
        std::vector<uint8_t> out = Rgba(s);
        SDL_FreeSurface(s);
        return out;
    }
    static std::vector<uint8_t> Rgba(SDL_Surface* s) {
        std::vector<uint8_t> out;
        if (!s) return out;
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        for (int y = 0; y < c->h; ++y) {
            const uint8_t* row = static_cast<const uint8_t*>(c->pixels) + y * c->pitch;
            out.insert(out.end(), row, row + c->w * 4);
        }
        SDL_FreeSurface(c);
        return out;
    }

    ScratchAssets assets;
};

TEST_F(DecodeAheadTest, PixelsAskedForAheadAreTheFilesWhateverTheWorkersAndFormat) {
    WriteGradient("MAZ/Images/see-through", 37, 23, false);
    WriteGradient("MAZ/Images/opaque", 16, 9, true);
    const std::vector<uint8_t> seeThrough = FilePixels("MAZ/Images/see-through");
    const std::vector<uint8_t> opaque = FilePixels("MAZ/Images/opaque");
    struct Case {
        int workers;
        uint32_t format;
        bool ahead;
    } cases[] = {{0, 0, false},
                 {0, 0, true},
                 {1, 0, true},
                 {3, 0, true},
                 {2, SDL_PIXELFORMAT_ARGB8888, true},
                 {0, SDL_PIXELFORMAT_ARGB8888, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.workers << " workers, format " << c.format << ", ahead " << c.ahead);
        Resources::Clear();
        Resources::SetDecodeWorkers(c.workers);
        Resources::SetDecodeFormat(c.format);
        SpritePtr a = Resources::LoadSprite("MAZ/Images/see-through");
        SpritePtr b = Resources::LoadSprite("MAZ/Images/opaque");
        ASSERT_TRUE(a && b);
        if (c.ahead) {
            Resources::PrefetchPixels(*a);
            Resources::PrefetchPixels(*b);
            EXPECT_EQ(a->pending != nullptr, c.workers > 0); // nothing is queued without workers
        }
        ASSERT_TRUE(Resources::DecodePixels(*a));
        ASSERT_TRUE(Resources::DecodePixels(*b));
        EXPECT_FALSE(a->pending);
        auto* sa = static_cast<SDL_Surface*>(a->surface);
        if (c.format) {
            EXPECT_EQ(sa->format->format, c.format);
        }
        EXPECT_EQ(Rgba(sa), seeThrough);
        EXPECT_EQ(Rgba(static_cast<SDL_Surface*>(b->surface)), opaque);
        EXPECT_FALSE(a->opaque);
        EXPECT_TRUE(b->opaque);
    }
}

TEST_F(DecodeAheadTest, ABrokenFileIsReportedOnceWhenItIsDrawnNotWhenAskedFor) {
    std::vector<std::string> lines;
    Log::SetQuiet(true);
    Log::SetSink([&](LogLevel, std::string_view l) { lines.emplace_back(l); });
    WriteGradient("MAZ/Images/good", 8, 8, true);
    for (int workers : {0, 2}) {
        SCOPED_TRACE(workers);
        lines.clear();
        Resources::Clear();
        Resources::SetDecodeWorkers(workers);
        // A real header (size 8x8) over a body cut short.
        std::ifstream in(assets.File("MAZ/Images/good.png"), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        assets.WriteText("MAZ/Images/cut.png", bytes.substr(0, 40));
        SpritePtr cut = Resources::LoadSprite("MAZ/Images/cut");
        ASSERT_TRUE(cut);
        Resources::PrefetchPixels(*cut);
        EXPECT_TRUE(lines.empty());
        EXPECT_FALSE(Resources::DecodePixels(*cut));
        EXPECT_FALSE(Resources::DecodePixels(*cut));
        Resources::PrefetchPixels(*cut); // known bad: not asked for again
        EXPECT_FALSE(cut->pending);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("MAZ/Images/cut"), std::string::npos);
    }
    Log::SetSink({});
    Log::SetQuiet(false);
}

TEST_F(DecodeAheadTest, SpritesThatGoBeforeTheirPixelsAreTakenLeaveNothingBehind) {
    Resources::SetDecodeWorkers(2);
    for (int i = 0; i < 24; ++i)
        WriteGradient("MAZ/Images/p" + std::to_string(i), 64, 64, false);
    for (int round = 0; round < 2; ++round) {
        Resources::Clear(); // the recent list lets go too
        std::vector<SpritePtr> sprites;
        for (int i = 0; i < 24; ++i) {
            sprites.push_back(Resources::LoadSprite("MAZ/Images/p" + std::to_string(i)));
            ASSERT_TRUE(sprites.back());
            Resources::PrefetchPixels(*sprites.back());
        }
        sprites.clear(); // queued, running or done: all dropped (the sanitizer build checks the frees)
    }
    SpritePtr again = Resources::LoadSprite("MAZ/Images/p3");
    ASSERT_TRUE(again);
    Resources::PrefetchPixels(*again);
    EXPECT_TRUE(Resources::DecodePixels(*again));
}

TEST_F(DecodeAheadTest, InMemoryAndUploadedSpritesAreNotDecodedAgain) {
    Resources::SetDecodeWorkers(1);
    SpritePtr made = SolidSprite(4, 4, 100);
    Resources::PrefetchPixels(*made);
    EXPECT_FALSE(made->pending);
    WriteGradient("MAZ/Images/drawn", 8, 8, true);
    SpritePtr drawn = Resources::LoadSprite("MAZ/Images/drawn");
    auto g = Graphics::CreateOffscreen(8, 8);
    const Vec2 corners[4] = {{0, 0}, {8, 0}, {8, 8}, {0, 8}};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    g->BeginFrame(Color::Clear());
    g->DrawQuad(drawn.get(), corners, uvs, Color::White());
    g->EndFrame();
    ASSERT_TRUE(drawn->texture);
    EXPECT_FALSE(drawn->surface); // dropped once uploaded
    Resources::PrefetchPixels(*drawn);
    EXPECT_FALSE(drawn->pending);
}

// The frame asks ahead for the art its cameras will draw, and only that.
class FramePrefetchTest : public RenderFixture {
protected:
    void TearDown() override { Resources::SetDecodeWorkers(-1); }
    ScratchAssets assets;
};

TEST_F(FramePrefetchTest, OnlyArtInACamerasViewIsDecodedAhead) {
    Resources::SetDecodeWorkers(1);
    assets.WritePng("MAZ/Images/near", 100, 100, kRed);
    assets.WritePng("MAZ/Images/far", 100, 100, kBlue);
    SpriteRenderer* nearSr = AddSprite("near", {0, 0, 0}, Color::White());
    SpriteRenderer* farSr = AddSprite("far", {500, 0, 0}, Color::White());
    nearSr->sprite = Resources::LoadSprite("MAZ/Images/near");
    farSr->sprite = Resources::LoadSprite("MAZ/Images/far");
    ASSERT_TRUE(nearSr->sprite && farSr->sprite);
    Frame();
    EXPECT_TRUE(nearSr->sprite->texture);
    EXPECT_TRUE(Near(PixelAt({0, 0}), kRed));
    EXPECT_FALSE(farSr->sprite->pending);
    EXPECT_FALSE(farSr->sprite->surface);
    farSr->transform().SetPosition({0.5f, 0, 0}); // into view: asked for and drawn in that frame
    Frame();
    EXPECT_TRUE(farSr->sprite->texture);
    EXPECT_FALSE(farSr->sprite->pending);
}

} // namespace
} // namespace maz::test
