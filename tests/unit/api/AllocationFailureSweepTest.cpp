// The script state running out of memory at every point of a scripted scenario: loading an
// application, making views from templates, raising events into script handlers, tables
// crossing in both directions, script timers on the manual clock. Whatever allocation
// fails, the engine reports the error and goes on: no crash, no sanitizer report, no leak
// (LSan checks the whole sweep at exit), no engine object left alive, no event raise left
// open and the Lua stack as it was.
#include <cstdint>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "ApplicationTestSupport.h"
#include "FailingScriptAllocator.h"
#include "core/RefPtr.h"
#include "object/Object.h"
#include "object/View.h"
#include "platform/posix/Loop.h"
#include "script/Event.h"

namespace Sarnic {
namespace {

// Every budget up to this one runs; beyond it, one in kStride (the scenario's own total is
// covered too). Both keep the sweep within seconds under ASan.
constexpr uint64_t kEveryBudgetUpTo = 600;
constexpr uint64_t kStride = 7;

const char kTemplates[] = R"(
    <Templates>
      <Template id="sweepCard" size="120,80">
        <Text id="title" value="none"/>
        <View id="body"><Text id="cell" value="0"/></View>
        <Event>
          <OnClick>sweep.log[#sweep.log + 1] = 'click ' .. tostring(select(2, ...))</OnClick>
          <OnEvent value="sweep.Named"/>
        </Event>
      </Template>
      <Template id="sweepRow" size="40,10"><Text id="cell" value="row"/></Template>
    </Templates>)";

const char kApplication[] = R"(
    <Application>
      <Script>sweep = {log = {}, ticks = 0}</Script>
      <Resource type="template" src="$DIR/templates.xml"/>
      <Script>
        function sweep.Startup(application)
          local card = GetTemplate('sweepCard'):CreateView('card')
          sweep.card = card
          card:AddChild(GetTemplate('sweepRow'):CreateView('row1'))
          card:GetChild('title'):SetEvent('OnSetValue', function(text, value)
            return 'title:' .. tostring(value)
          end)
          card:GetChild('body'):SetEvent('OnGetValue', function(view, value)
            local table = type(value) == 'table' and value or {}
            table.cell = table.cell or view:GetID()
            table.extra = {1, 2, {deep = 'yes'}}
            return table
          end)
          local timer = Timer.CreateInstance()
          sweep.timer = timer
          timer:SetInterval(50)
          timer:AddCallBack(sweep.Tick)
          timer:Start()
        end
        function sweep.Tick()
          sweep.ticks = sweep.ticks + 1
          sweep.card:SetValue({title = sweep.ticks, body = {cell = sweep.ticks * 2}})
          local value = sweep.card:GetValue()
          sweep.log[#sweep.log + 1] = 'tick ' .. value.title .. ' ' ..
                                      tostring(value.body.cell) .. ' ' .. value.body.extra[3].deep
          local passing = GetTemplate('sweepRow'):CreateView('passing' .. sweep.ticks)
          passing:SetPos(sweep.ticks, 0, true)
          collectgarbage('step')
          if sweep.ticks == 3 then sweep.timer:Stop() end
          if sweep.ticks == 2 then error('a handler fails') end
        end
        function sweep.Named(view, name, value)
          sweep.log[#sweep.log + 1] = name .. ' ' .. value.reason .. ' ' .. #value.list
        end
        function sweep.Command(application, text)
          local words = {}
          for word in text:gmatch('%S+') do words[#words + 1] = word end
          sweep.card:SetValue({title = table.concat(words, '-'), [1] = 'one', [1.5] = 'half',
                               body = {cell = 'a text longer than any short string buffer',
                                       call = sweep.Named, [2] = {sweep.Command}}})
          sweep.log[#sweep.log + 1] = 'command ' .. sweep.card:GetChild('title'):GetValue()
        end
      </Script>
      <Event>
        <OnStartup value="sweep.Startup"/>
        <OnCommand value="sweep.Command"/>
        <OnExit>sweep.log[#sweep.log + 1] = 'exit' sweep.card = nil</OnExit>
      </Event>
    </Application>)";

using Shortage = Test::FailingScriptAllocator::Shortage;

const char* Describe(Shortage shortage)
{
    return shortage == Shortage::LASTING ? " (no memory after it)" : " (one failure)";
}

class AllocationFailureSweepTest : public Test::ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        Write("templates.xml", kTemplates);
        path_ = Write("app.xml", kApplication);
    }

    // The scenario, step by step, as a host and its loop drive an application.
    void RunScenario(Sarnic::Test::FailingScriptAllocator& allocator)
    {
        Application* application = LoadApplication(path_.c_str(), false);
        if (!application)
            return;
        RefPtr<View> card = Card(allocator);
        application->OnCommand.Raise(application, "open  two words, then some more words");
        if (card) {
            card->OnClick.Raise(card.get(), 1);
            SNData value = SNData::MakeTable();
            value["reason"] = SNData("closing, with a reason longer than a short string");
            value["list"][1u] = SNData(1.0);
            value["list"][2u] = SNData("two");
            card->OnEvent.Raise(card.get(), "OnClose", value);
        }
        Platform::Loop::Instance().AdvanceClock(200);
        application->OnCommand.Raise(application, "again");
        End(application);
    }

    // The card the startup made, looked up without counting as the scenario's allocation.
    RefPtr<View> Card(Sarnic::Test::FailingScriptAllocator& allocator)
    {
        allocator.Pause(true);
        RefPtr<View> card;
        lua_getglobal(state, "sweep");
        if (lua_istable(state, -1)) {
            lua_getfield(state, -1, "card");
            card = RefPtr<View>(dynamic_cast<View*>(ToEngineObject(state, -1)));
            lua_pop(state, 1);
        }
        lua_pop(state, 1);
        allocator.Pause(false);
        return card;
    }

    // One run with the budget; answers the allocations the scenario asked for. Every run
    // but the first leaves as many engine objects alive as it found (the first registers
    // the templates).
    uint64_t RunWithBudget(uint64_t budget, Shortage shortage = Shortage::LASTING)
    {
        const int liveBefore = Object::LiveCount();
        const bool first = !templatesRead_;
        templatesRead_ = true;
        uint64_t requested = 0;
        {
            Sarnic::Test::FailingScriptAllocator allocator(state);
            allocator.Arm(budget, shortage);
            RunScenario(allocator);
            requested = allocator.Count();
        }
        Clean();
        EXPECT_EQ(lua_gettop(state), 0) << "budget " << budget << Describe(shortage);
        EXPECT_EQ(EventRaisesInProgress(), 0) << "budget " << budget << Describe(shortage);
        if (!first) {
            EXPECT_EQ(Object::LiveCount(), liveBefore)
                << "engine objects left by budget " << budget << Describe(shortage);
        }
        return requested;
    }

    // What a run may leave when it failed half-way: a running timer, globals. The templates
    // stay: their resource is read once in the process.
    void Clean()
    {
        lastLog_ = Log();
        Run("if sweep and sweep.timer then sweep.timer:Stop() end sweep = nil");
        lua_settop(state, 0);
        lua_gc(state, LUA_GCCOLLECT, 0);
        lua_gc(state, LUA_GCCOLLECT, 0);
    }

    std::string Log() { return Eval("sweep and table.concat(sweep.log, ' | ')").ToString("-"); }

    std::string path_;
    std::string lastLog_;
    bool templatesRead_ = false;
};

// The debug output of hundreds of failing runs goes to a file instead of the test log; a
// crash's report lands there too.
class StderrToFile {
public:
    explicit StderrToFile(const std::string& path)
    {
        std::fflush(stderr);
        saved_ = dup(2);
        FILE* file = std::fopen(path.c_str(), "w");
        if (file) {
            dup2(fileno(file), 2);
            std::fclose(file);
        }
    }
    ~StderrToFile()
    {
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
    }
    StderrToFile(const StderrToFile&) = delete;
    StderrToFile& operator=(const StderrToFile&) = delete;

private:
    int saved_;
};

TEST_F(AllocationFailureSweepTest, EveryFailingAllocationLeavesTheEngineWhole)
{
    // The scenario with memory enough, for its log and its total.
    Run("collectgarbage()");
    capture.Take();
    const uint64_t total = RunWithBudget(UINT64_MAX);

    const std::string expected = lastLog_;
    EXPECT_EQ(expected,
              "command title:open-two-words,-then-some-more-words | click 1 | OnClose closing, with a reason longer than a short string 2 | tick title:1 body yes | "
              "tick title:2 body yes | tick title:3 body yes | command title:again | exit");
    ASSERT_GT(total, 100u);

    uint64_t runs = 0;
    {
        // In the working folder, so that it outlives a crash.
        const char* const outputFile = "AllocationFailureSweep.log";
        std::printf("the sweep's debug output goes to %s\n", outputFile);
        std::fflush(stdout);
        StderrToFile quiet(outputFile);
        for (Shortage shortage : {Shortage::LASTING, Shortage::PASSING}) {
            for (uint64_t budget = 0; budget <= total && !HasFailure(); ++budget) {
                if (budget > kEveryBudgetUpTo && budget % kStride != 0 && budget != total)
                    continue;
                RunWithBudget(budget, shortage);
                ++runs;
            }
        }
    }
    std::printf("%llu runs over %llu allocations\n", static_cast<unsigned long long>(runs),
                static_cast<unsigned long long>(total));

    // And afterwards the engine runs the scenario as before.
    RunWithBudget(UINT64_MAX);
    EXPECT_EQ(lastLog_, expected);
    capture.Take();
}

} // namespace
} // namespace Sarnic
