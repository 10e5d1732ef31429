/*
 * Follows a card receipt from SaveAsPDF to the upload service and checks the routes that UploadPDF
 * can take. The direct route runs on the calling thread; when it fails, a task goes to the queue,
 * and when that fails too, a worker thread uploads. A switch puts the queue first and leaves the
 * direct attempt out. Injected faults close single routes, and the tracked states, the queue's
 * tasks and the uploads show which one was taken. Workers must be joined before those are read.
 */
#include <fstream>

#include "src/forms/receipts/CCPaymentReceiptUpload.h"
#include "src/forms/receipts/ReceiptPrinters.h"
#include "standin/host/TaskQueue.h"
#include "standin/windows/Clock.h"
#include "standin/windows/Files.h"
#include "tests/fixtures/ReceiptTest.h"

namespace {

using namespace testing;
using standin::Journal;
using Upload = CCPaymentReceiptUpload;

constexpr const char* kBridgeUpload = "UpdatePaymentsReceiptToPayAPI";

class ReceiptUploadTest : public ReceiptTest {
protected:
    // The upload tests need a real file, as the queue route looks for it. The temporary stream
    // closes at the end of the statement, so the text is written out before a test starts.
    ReceiptUploadTest() { std::ofstream(path) << "receipt"; }

    bool Save() { return PrintCreditCardPaymentReceipt(&sale).SaveAsPDF(); }
    // Waits for the worker.
    Upload::CC_UPLOAD_RET_VALUE Send(const std::string& transactionId = "c0ffee") {
        const auto result = Upload().UploadPDF(path, Upload::kCardTransaction, transactionId);
        world.Get<standin::Threads>().JoinAll();
        return result;
    }
    void PreferQueue() { settings.killSwitches["ZQDT_PAYMENTS_MTL/UploadViaPTQ"] = true; }

    // The tracked states that begin with the prefix, without it.
    std::vector<std::string> States(const std::string& prefix) const {
        const std::string key = "state=" + prefix;
        std::vector<std::string> states;
        for (const std::string& event : journal.Texts(Journal::kUsage, 241)) {
            // For state=PEX_UPLOAD_PTQ_FAILBACK the key takes 17 characters and the next comma
            // lies 29 after its start, so 29 - 17 = 12 characters are kept: PTQ_FAILBACK. Events
            // with another prefix are skipped, and the journal's order stays.
            if (const size_t at = event.find(key); at != std::string::npos)
                states.push_back(event.substr(at + key.size(), event.find(',', at) - at - key.size()));
        }
        return states;
    }
    std::vector<std::string> SaveStates() const { return States("MTL_PAYMENTS_RECEIPT_"); }
    std::vector<std::string> UploadStates() const { return States("PEX_UPLOAD_"); }

    CTransaction& sale = Approved();
    standin::TaskQueue& queue = world.Get<standin::TaskQueue>();
    const std::string path = world.Get<standin::TempFolder>().Path() + "receipt.pdf";
};

TEST_F(ReceiptUploadTest, TheCustomersCopyReachesTheServiceAsAPdf) {
    EXPECT_TRUE(Save());

    ASSERT_EQ(uploads.All().size(), 1u);
    const auto upload = uploads.All()[0];
    EXPECT_THAT(upload.path, EndsWith("\\CCPayment_c0ffee.pdf"));
    EXPECT_EQ(upload.transactionId, "c0ffee");
    EXPECT_EQ(upload.authId, company.authId);
    // The same thread id shows that the direct route needed no worker, so nothing has to be joined
    // here.
    EXPECT_EQ(upload.thread, std::this_thread::get_id());
    EXPECT_THAT(upload.contents, AllOf(StartsWith("%PDF-"), HasSubstr("1,234.50"), HasSubstr("CUSTOMER COPY"),
                                       Not(HasSubstr("MERCHANT COPY"))));

    EXPECT_THAT(SaveStates(), ElementsAre("UPDATE_START", "PRINT_STATUS", "UPDATE_END"));
    EXPECT_THAT(UploadStates(), ElementsAre("IN_MAIN_THREAD_START", "DIRECT_UPLOAD_COMPLETED"));
    EXPECT_EQ(journal.Texts(Journal::kUsage, 241).at(0),
              "Feature=PaymentsMTLReceipt, action_type=PrintCreditCardTransactionReceipt, "
              "state=MTL_PAYMENTS_RECEIPT_UPDATE_START, transactionid=c0ffee, payments_auth_id=" +
                  company.authId + ", action_message=Payments transaction receipt generation started");
    EXPECT_FALSE(engine.pdfDriverIsOpen);
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(ReceiptUploadTest, TheKillSwitchStopsEverything) {
    settings.killSwitches["ZQDT_PAYMENTS_MTL/Enabled"] = false;
    EXPECT_FALSE(Save());
    // Not even the start is tracked: the switch is asked before the first event.
    EXPECT_THAT(journal.Texts(Journal::kUsage), IsEmpty());
    EXPECT_THAT(engine.pages, IsEmpty());
}

TEST_F(ReceiptUploadTest, AFailedPrintIsTriedOnceMore) {
    faults.Fail("RPE_Functions::WritePdf", 1);
    EXPECT_TRUE(Save());
    // RetryCount numbers the attempts from 1: the failed first print logs 1, and the second,
    // successful one 2.
    EXPECT_TRUE(
        journal.Has(Journal::kLog, "ResultCode = 1, PDFJob Status = failed, RetryCount = 1, FilePath = /"));
    EXPECT_TRUE(journal.Has(Journal::kUsage, "PDFJob Status = succeeded, RetryCount = 2"));
}

TEST_F(ReceiptUploadTest, WithoutAFileTheSaveFailsThoughUploadAndThreadAreTried) {
    // Every attempt fails. The two PRINT_STATUS entries are the two prints. The upload is still
    // asked for, but a missing file is not queued, and SaveAsPDF returns false.
    faults.Fail("RPE_Functions::WritePdf");
    EXPECT_FALSE(Save());
    EXPECT_THAT(SaveStates(),
                ElementsAre("UPDATE_START", "PRINT_STATUS", "PRINT_STATUS", "PDF_STATUS", "UPDATE_END"));
    EXPECT_THAT(UploadStates(), Contains("PTQ_FAILBACK"));
    EXPECT_TRUE(journal.Has(Journal::kLog, "PDF File not found before Adding to Task Queue."));
    EXPECT_THAT(queue.tasks, IsEmpty());
}

TEST_F(ReceiptUploadTest, EachEarlyFailureIsTrackedAndReleasesTheDriver) {
    TrackReceiptEvent("Test", "", "", "",
                      "");  // Binds the tracker, so that only the print engine's factory fails.
    const std::pair<const char*, const char*> cases[] = {{"Util::FactoryRegistrar::GetFactory", "EXCEPTION"},
                                                         {"RPE_Functions::InitPdfDriver", "PDF_LIB_ISSUE"},
                                                         {"CreateDirectoryA", "TEMP_LOCATION_ISSUE"}};
    // Clears faults and journal at its end, so that the next case fails by its own call alone and
    // its states are compared without those of the case before.
    const auto expectFailure = [&](const char* state) {
        EXPECT_FALSE(Save()) << state;
        EXPECT_THAT(SaveStates(), ElementsAre("UPDATE_START", state));
        EXPECT_FALSE(engine.pdfDriverIsOpen) << state;
        faults.Clear();
        journal.Clear();
    };
    for (const auto& [call, state] : cases) {
        faults.Fail(call);
        expectFailure(state);
    }
    faults.Throw("PrintGeneric::RegisterForm");
    expectFailure("EXCEPTION");
    EXPECT_TRUE(Save());
}

TEST_F(ReceiptUploadTest, TheTaskHasEscapedDataAndLasts45Days) {
    PreferQueue();
    world.Get<standin::Clock>().SetUtc(2025, 2, 20, 10);  // Daylight time begins in between.
    EXPECT_EQ(Send("a\"b\\c"), Upload::kHandled);

    ASSERT_EQ(queue.tasks.size(), 1u);
    const standin::TaskQueue::Task& task = queue.tasks[0];
    // Quote and backslash are escaped in the JSON but not in the task's id. The path is joined as
    // it is, so it must hold neither character.
    EXPECT_EQ(task.data, R"({"systemUser":"user","transactionID":"a\"b\\c","pdfPath":")" + path + "\"}");
    EXPECT_EQ(task.id, "a\"b\\c");
    EXPECT_EQ(task.start, "2025-02-20 10:00:00");
    // 8 days remain in February, 31 follow in March and 6 in April: 45 in all. The hour stays
    // 10:00 across the change to daylight time.
    EXPECT_EQ(task.expiry, "2025-04-06 10:00:00");
    EXPECT_EQ(std::tuple(int(task.type), int(task.linked), task.priority, task.machineSpecific),
              std::tuple(13, 5, 8, true));
    EXPECT_THAT(UploadStates(), ElementsAre("TASK_VIA_PTQ_START", "PTQ_TASK_ADDED"));
    EXPECT_THAT(uploads.All(), IsEmpty());
}

TEST_F(ReceiptUploadTest, AFailedDirectUploadGoesToTheQueue) {
    // Each case breaks the direct route one step later: loading the library, finding the function,
    // calling it. A fourth run throws from the call, which makes 4 tasks.
    const std::pair<const char*, const char*> cases[] = {
        {"LoadLibraryA", ":: Failed to load HostBridge"},
        {"GetProcAddress", ":: Failed to load function"},
        {kBridgeUpload, ":: error in UpdatePaymentsReceiptToPayAPI"}};
    for (const auto& [call, line] : cases) {
        faults.Fail(call, 1);
        EXPECT_EQ(Send(), Upload::kHandled);
        EXPECT_TRUE(journal.Has(Journal::kLog, line)) << line;
    }
    faults.Throw(kBridgeUpload);
    EXPECT_EQ(Send(), Upload::kHandled);
    EXPECT_TRUE(journal.Has(Journal::kLog, ":: Encountered Exception"));
    EXPECT_EQ(queue.tasks.size(), 4u);
}

TEST_F(ReceiptUploadTest, AThreadIsTheLastResort) {
    // Failing once is enough to end the direct attempt, and it lets the worker's own call to the
    // same function succeed.
    faults.Fail(kBridgeUpload, 1);
    faults.Fail("DBTaskQueueManagement::AddTask");
    EXPECT_EQ(Send(), Upload::kHandled);
    EXPECT_THAT(UploadStates(), ElementsAre("IN_MAIN_THREAD_START", "DIRECT_UPLOAD_FAILBACK", "PTQ_FAILBACK",
                                            "DIRECT_UPLOAD_COMPLETED"));
    ASSERT_EQ(uploads.All().size(), 1u);
    EXPECT_NE(uploads.All()[0].thread, std::this_thread::get_id());
    EXPECT_EQ(uploads.All()[0].contents, "receipt");
}

TEST_F(ReceiptUploadTest, AnswersWhenNothingWasStarted) {
    EXPECT_EQ(Upload().UploadPDF(path, Upload::kNoTransaction, "c0ffee"), Upload::kNothingToUpload);

    // With the queue preferred, the direct route is not tried, so closing the queue and the start
    // of a thread leaves no route at all.
    PreferQueue();
    faults.Fail("DBTaskQueueManagement::Connect");
    faults.Fail("_beginthread");
    EXPECT_EQ(Send(), Upload::kNotStarted);
    EXPECT_THAT(UploadStates(), ElementsAre("TASK_VIA_PTQ_START", "PTQ_FAILBACK", "PTQ_TASK_ADDED"));
    EXPECT_THAT(
        journal.Logs(Util::LogLevel::kError),
        ElementsAre("Unable to add task of PDF upload ", "Exception in PEX_UpdateReceiptInPayAPIViaThread"));
}

// The caller's texts stay in use, and are shared and released, while the workers run.
TEST_F(ReceiptUploadTest, ThreadsShareNothingWithTheCaller) {
    constexpr size_t kReceipts = 20;
    PreferQueue();
    // With the queue preferred but switched off, each save hands its upload to a worker and
    // returns without waiting for it.
    queue.enabled = false;
    for (size_t i = 0; i < kReceipts; ++i)
        EXPECT_TRUE(Save());
    world.Get<standin::Threads>().JoinAll();
    EXPECT_THAT(uploads.All(), AllOf(SizeIs(kReceipts),
                                     Each(Field(&standin::ReceiptUploads::Upload::transactionId, "c0ffee"))));
}

TEST(UploadThreadTest, AWorldOutlastsTheThread) {
    bool uploadEnded = false;
    {
        standin::World world;
        world.Get<standin::Settings>().killSwitches["ZQDT_PAYMENTS_MTL/UploadViaPTQ"] = true;
        world.Get<standin::TaskQueue>().enabled = false;
        // Runs on the worker. The pause lets the block end while the upload is still going, so the
        // flag is true below only if the world's destructor waits for the thread; that wait also
        // makes a plain bool enough. The exception must be caught on the worker, as an escaping
        // one would end the process.
        world.Get<standin::Faults>().Throw(kBridgeUpload, [&uploadEnded] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            uploadEnded = true;
            throw std::runtime_error("timed out");
        });
        Upload().UploadPDF("receipt.pdf", Upload::kCardTransaction, "c0ffee");
    }
    EXPECT_TRUE(uploadEnded);
}

}  // namespace
