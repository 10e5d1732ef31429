#include <filesystem>
#include <fstream>

#include "src/support/registry/ParameterTree.h"
#include "standin/windows/Files.h"
#include "standin/windows/Registry.h"
#include "tests/fixtures/HostTest.h"
#include "tests/fixtures/ProductFile.h"

namespace {

using product_file::kText;
using product_file::Seal;
using testing::ElementsAre;

// Format Info has no entry followed by a header, so it runs to the end of the text; the sections
// after it are all there, and empty.
constexpr std::string_view kUnendedFormatInfo =
    "[[Format Info]]FormatVersion=1|Author=us"
    "[[Product Caption]][[Product Name]][[Product Version]][[Product Licenses]][[Product Add-On]]"
    "[[Product Group]][[Attribute Caption]][[Attribute Name]][[Channel Caption]][[Channel Name]]"
    "[[Country Caption]][[Country Name]][[Group List]][[Meta Data]]\r\n";

std::string Edited(std::string_view from, std::string_view to, std::string text = std::string(kText)) {
    return text.replace(text.find(from), from.size(), to);
}

std::string MoreGroups(int lastId) {
    std::string entries = "101=payroll|";
    for (int id = 102; id <= lastId; ++id)
        entries += std::to_string(id) + "=g|";
    return Edited("101=payroll|", entries);
}

TEST(ProductDefinition, ReadsEveryTable) {
    const ProductDefinition definition = ParseProductDefinition(kText).value();
    EXPECT_EQ(definition.version, "1.0.7");
    EXPECT_THAT(definition.groupNames, ElementsAre("retail", "payroll", ""));
    EXPECT_THAT(definition.FindGroup(100)->members, ElementsAre(2, 1));
    EXPECT_EQ(definition.products.declaredCount, 3);
    EXPECT_THAT(
        definition.products.records,
        ElementsAre(testing::FieldsAre("shop", "The Shop", 1, 1, 20, 100, false, "standard_stratum"),
                    testing::FieldsAre("bigshop", "The Big Shop", 2, 30, 21, 100, false, "standard_stratum"),
                    testing::FieldsAre("wages", "Wages", 3, 5, 22, 101, true, "payroll_stratum")));
    EXPECT_EQ(definition.attributes.records.at(1).caption, "Upgrade");
    EXPECT_TRUE(definition.channels.records.empty());
    EXPECT_EQ(definition.countries.records.at(0).name, "CA");
    EXPECT_FALSE(definition.IsKnownProductFlavor(""));

    EXPECT_EQ(ProductCodeToStratum("Payroll"), "standard_stratum");
    EXPECT_EQ(ProductCodeToStratum(""), "");
}

TEST(ProductDefinition, OnlyDeclaredGroupsAreFlavorsAndABrokenEntryEndsItsSection) {
    EXPECT_FALSE(
        ParseProductDefinition(Edited("Group=3", "Group=1")).value().IsKnownProductFlavor("payroll"));
    EXPECT_EQ(ParseProductDefinition(Edited("2=bigshop|", "2|")).value().products.records.size(), 1U);
    EXPECT_EQ(ParseProductDefinition(MoreGroups(199)).value().groups.records.size(), 100U);
    const std::string longCaption = Edited("Canada", std::string(300, 'x'));
    EXPECT_EQ(ParseProductDefinition(longCaption).value().countries.records.at(0).caption.size(), 255U);
}

TEST(ProductDefinition, AnyFaultFailsTheWhole) {
    const std::string texts[] = {
        "",
        Edited("FormatVersion=1", "FormatVersion=2"),
        Edited("FormatVersion=1|", ""),
        Edited("[[Channel Name]]", ""),
        Edited("100=retail|101=payroll", "101=payroll|100=retail"),
        Edited("retail", std::string(30, 'x')),
        Edited("bigshop", std::string(20, 'x')),
        Edited("2=30", "02=30"),
        Edited("0=Canada|[[Country Name]]0", "1=Canada|[[Country Name]]1"),
        Edited("3=101", "3=102"),
        Edited("1.0.7", "1.0.70"),
        Edited("Group=3", "Group=-1"),
        Edited("Group=3", "Group=99999999999"),
        MoreGroups(200),
        std::string(kText.substr(0, kText.find("Product=3"))),
        std::string(kUnendedFormatInfo),
    };
    for (const std::string& text : texts)
        EXPECT_FALSE(ParseProductDefinition(text)) << "case " << &text - texts;
}

class ProductFileTest : public HostTest {
protected:
    ProductFileTest() {
        std::filesystem::create_directory(common);
        std::filesystem::current_path(current);
    }

    ~ProductFileTest() override {
        std::filesystem::current_path(m_before);
        EXPECT_EQ(registry.OpenHandles(), 0);
    }

    void Configure(const ProductFileKeys& keys, const std::string& software = "Software") {
        const std::string branch = software + "\\Corvex\\ZanquillCommon";
        registry.SetText(HKEY_LOCAL_MACHINE, branch, "CommonFilesPath", common);
        registry.SetText(HKEY_LOCAL_MACHINE, branch, "ProductFileIV", keys.iv);
        for (size_t i = 0; i < keys.shares.size(); ++i)
            registry.SetText(HKEY_LOCAL_MACHINE, branch, "ProductKeyShare" + std::to_string(i + 1),
                             keys.shares[i]);
    }

    static void Install(const std::string& folder, const std::string& file) {
        std::ofstream(folder + "/zqm3t2.dat") << file;
    }

    static RegStatus CreateFlavor(const char* flavor) {
        bool created = false;
        RegStatus status{};
        CreateFlavorNode(RegBranch::UserProduct, 20, flavor, RegAccess::All, created, nullptr, &status);
        return status;
    }

    standin::Registry& registry = world.Get<standin::Registry>();
    const std::string current = world.Get<standin::TempFolder>().Path();
    const std::string common = current + "common";

private:
    const std::filesystem::path m_before = std::filesystem::current_path();
};

TEST_F(ProductFileTest, TheRegistryTreeCreatesOnlyListedFlavorsOnceTheFileIsThere) {
    Configure(product_file::Keys(), "Software\\WOW6432Node");
    EXPECT_EQ(CreateFlavor("retail"), RegStatus::BadFlavor);

    Install(common, Seal(kText));
    EXPECT_EQ(CreateFlavor("RETAIL"), RegStatus::Ok);
    EXPECT_EQ(CreateFlavor("shop"), RegStatus::BadFlavor);

    std::filesystem::remove_all(common);
    EXPECT_EQ(CreateFlavor("payroll"), RegStatus::Ok);
    EXPECT_FALSE(GetProductDefinition({common.c_str()}, product_file::Keys(), /*reload=*/true));
    EXPECT_EQ(CreateFlavor("payroll"), RegStatus::BadFlavor);
}

TEST_F(ProductFileTest, TheCurrentFolderComesFirst) {
    Configure(product_file::Keys());
    Install(common, Seal(kText));
    Install(current, Seal(Edited("retail", "local")));
    EXPECT_EQ(CreateFlavor("local"), RegStatus::Ok);
    EXPECT_EQ(CreateFlavor("retail"), RegStatus::BadFlavor);
}

TEST_F(ProductFileTest, AnUnendedFormatInfoIsPassedOverForTheCommonFiles) {
    Configure(product_file::Keys());
    Install(current, Seal(kUnendedFormatInfo));
    Install(common, Seal(kText));
    EXPECT_EQ(CreateFlavor("retail"), RegStatus::Ok);
    const ProductDefinition* loaded = LoadedProductDefinition();
    ASSERT_TRUE(loaded);
    EXPECT_THAT(loaded->groupNames, ElementsAre("retail", "payroll", ""));
    EXPECT_EQ(loaded->products.records.size(), 3U);
}

TEST_F(ProductFileTest, NothingLoadsFromABadFileOrWithBadSettings) {
    const std::string file = Seal(kText);
    const ProductFileKeys keys = product_file::Keys();
    const auto changed = [&](size_t at) {
        return std::string(file).replace(at, 1, file[at] == 'A' ? "B" : "A");
    };
    const std::pair<std::string, ProductFileKeys> cases[] = {
        {"", keys},
        {changed(5), keys},
        {changed(200), keys},
        {file.substr(0, file.size() - 24), keys},
        {Seal(Edited("3=101", "3=102")), keys},
        {file, {}},
        {file, {keys.shares, ""}},
        {file, product_file::Keys(kRsa1024ThreePrimes)},
    };
    for (const auto& bad : cases) {
        Install(common, bad.first);
        Configure(bad.second);
        EXPECT_EQ(CreateFlavor("retail"), RegStatus::BadFlavor) << "case " << &bad - cases;
        EXPECT_FALSE(LoadedProductDefinition());
    }

    Configure(keys);
    for (const char* call : {"CreateFileA", "GetFileSize", "ReadFile"}) {
        faults.Fail(call);
        EXPECT_EQ(CreateFlavor("retail"), RegStatus::BadFlavor) << call;
        faults.Clear();
    }
    EXPECT_EQ(CreateFlavor("retail"), RegStatus::Ok);
}

}  // namespace
