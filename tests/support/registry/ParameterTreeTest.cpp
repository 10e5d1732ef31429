#include "src/support/registry/ParameterTree.h"

#include <array>

#include "standin/windows/Registry.h"
#include "tests/fixtures/HostTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kProduct = "Software\\Corvex\\Zanquill";
const std::string kCommon = "Software\\Corvex\\ZanquillCommon";

class ParameterTreeTest : public HostTest {
protected:
    ~ParameterTreeTest() override { EXPECT_EQ(registry.OpenHandles(), 0); }

    RegNodePtr Version(int32_t version) {
        return CreateVersionNode(RegBranch::UserProduct, version, RegAccess::All, created, nullptr, &status);
    }

    static std::vector<std::string> Values(IZQDataNode& node) {
        std::span<const std::string> names;
        EXPECT_EQ(node.EnumValues(names), RegStatus::Ok);
        return {names.begin(), names.end()};
    }

    standin::Registry& registry = world.Get<standin::Registry>();
    RegStatus status = RegStatus::Ok;
    bool created = false;
    const char* text = nullptr;
    uint32_t number = 0;
};

TEST_F(ParameterTreeTest, EachBranchHasItsRootAndPath) {
    const std::tuple<int32_t, HKEY, std::string> branches[] = {
        {0, HKEY_LOCAL_MACHINE, kProduct}, {1, HKEY_LOCAL_MACHINE, "Software\\Corvex\\ZanquillRegistration"},
        {2, HKEY_LOCAL_MACHINE, kCommon},  {3, HKEY_CURRENT_USER, kProduct},
        {4, HKEY_CURRENT_USER, kCommon},
    };
    for (const auto& [type, root, path] : branches) {
        EXPECT_FALSE(OpenBranchNode(RegBranch{type}, RegAccess::Read, &status));
        EXPECT_EQ(status, RegStatus{ERROR_FILE_NOT_FOUND});
        registry.Create(root, path);
        const RegNodePtr node = OpenBranchNode(RegBranch{type}, RegAccess::Read);
        ASSERT_TRUE(node) << type;
        EXPECT_EQ(node->GetKeyPath(), path);
        EXPECT_EQ(dynamic_cast<CZQBranchNode*>(node.get()) == nullptr, type == 2 || type == 4);
    }
    EXPECT_FALSE(OpenBranchNode(RegBranch{7}, RegAccess::Read, &status));
    EXPECT_EQ(status, RegStatus::NoPath);
}

TEST_F(ParameterTreeTest, VersionsRunFromSixToForty) {
    for (const auto& [version, name] : {std::pair{6, "\\6.0"}, {10, "\\10.0"}, {40, "\\40.0"}}) {
        EXPECT_EQ(Version(version)->GetKeyPath(), kProduct + name);
        EXPECT_TRUE(created);
    }
    EXPECT_TRUE(Version(10));
    EXPECT_FALSE(created);
    for (const int32_t version : {5, 41}) {
        EXPECT_FALSE(Version(version));
        EXPECT_EQ(status, RegStatus::BadVersion);
    }
}

TEST_F(ParameterTreeTest, TypedChildrenLeadFromBranchToVersionToFlavor) {
    registry.Create(HKEY_CURRENT_USER, kProduct + "\\12.0\\retired\\Paths");
    const RegNodePtr branch = OpenBranchNode(RegBranch::UserProduct, RegAccess::Read);

    RegNodePtr node;
    ASSERT_EQ(branch->OpenTypedChild("12.0", RegAccess::Read, node), RegStatus::Ok);
    ASSERT_EQ(node->OpenTypedChild("retired", RegAccess::Read, node), RegStatus::Ok);
    EXPECT_TRUE(dynamic_cast<CZQFlavorNode*>(node.get()));
    ASSERT_EQ(node->OpenTypedChild("Paths", RegAccess::Read, node), RegStatus::Ok);
    EXPECT_EQ(node->GetKeyPath(), kProduct + "\\12.0\\retired\\Paths");
    EXPECT_EQ(node->GetVersion(), 12);
    EXPECT_EQ(node->GetFlavor(), "retired");

    // Before flavors came, a version's children were free to have any name.
    ASSERT_EQ(branch->CreateTypedChild("11", RegAccess::All, node, created, nullptr), RegStatus::Ok);
    ASSERT_EQ(node->CreateTypedChild("anything", RegAccess::All, node, created, nullptr), RegStatus::Ok);
    EXPECT_EQ(node->GetFlavor(), "");

    EXPECT_EQ(branch->OpenTypedChild("", RegAccess::Read, node), RegStatus::NoPath);
    EXPECT_FALSE(node);
    EXPECT_EQ(branch->OpenTypedChild("latest", RegAccess::Read, node), RegStatus::BadVersion);
    EXPECT_FALSE(CreateFlavorNode(RegBranch::UserProduct, 12, "", RegAccess::All, created, nullptr, &status));
    EXPECT_EQ(status, RegStatus::BadFlavor);
}

TEST_F(ParameterTreeTest, ValuesKeepTheirTypes) {
    const RegNodePtr node = Version(20);
    const std::string longText(5000, 'x');
    ASSERT_EQ(node->SetStringValue("Name", "ABCDE"), RegStatus::Ok);
    ASSERT_EQ(node->SetStringValue("", longText.c_str()), RegStatus::Ok);
    ASSERT_EQ(node->SetDwordValue("Count", 0xFEDCBA98), RegStatus::Ok);

    EXPECT_EQ(node->GetStringValue(nullptr, text), RegStatus::Ok);
    EXPECT_EQ(text, longText);
    EXPECT_EQ(node->GetStringValue("Count", text), RegStatus::WrongType);
    EXPECT_EQ(node->GetDwordValue("Name", number), RegStatus::WrongType);
    EXPECT_EQ(number, 0x44434241U);

    bool isNumber = false;
    EXPECT_EQ(node->GetAnyValue("count", text, number, isNumber), RegStatus::Ok);
    EXPECT_TRUE(isNumber);
    EXPECT_EQ(number, 0xFEDCBA98);
    EXPECT_EQ(node->GetAnyValue("Name", text, number, isNumber), RegStatus::Ok);
    EXPECT_FALSE(isNumber);
    EXPECT_STREQ(text, "ABCDE");

    EXPECT_TRUE(node->ValueExists("Count"));
    EXPECT_EQ(node->DeleteValue("Count"), RegStatus::Ok);
    EXPECT_FALSE(node->ValueExists("Count"));
    EXPECT_EQ(node->DeleteValue("Count"), RegStatus::NoSuchValue);
    EXPECT_EQ(node->GetDwordValue("Count", number), RegStatus::NoSuchValue);
    EXPECT_EQ(number, 0U);
}

TEST_F(ParameterTreeTest, BadArgumentsAreRefused) {
    const RegNodePtr node = Version(20);
    EXPECT_EQ(node->SetDwordValue(std::string(255, 'n').c_str(), 1), RegStatus::Ok);
    EXPECT_EQ(node->SetDwordValue(std::string(256, 'n').c_str(), 1), RegStatus::BadValueName);
    EXPECT_EQ(node->GetStatus(), RegStatus::Ok);
    EXPECT_EQ(node->SetDwordValue("", 1), RegStatus::BadValueName);
    EXPECT_EQ(node->GetDwordValue(nullptr, number), RegStatus::BadValueName);
    EXPECT_EQ(node->DeleteValue(""), RegStatus::BadValueName);
    EXPECT_EQ(node->SetStringValue(nullptr, "text"), RegStatus::BadValueName);
    EXPECT_EQ(node->SetStringValue("Name", nullptr), RegStatus::NoText);
    EXPECT_EQ(node->GetStatus(), RegStatus::NoText);
    EXPECT_TRUE(node->ValueExists(""));
}

TEST_F(ParameterTreeTest, TheModeDecidesRightsAndView) {
    registry.SetText(HKEY_LOCAL_MACHINE, kCommon, "View", "64");
    registry.SetText(HKEY_LOCAL_MACHINE, "Software\\WOW6432Node\\Corvex\\ZanquillCommon", "View", "32");
    const std::tuple<uint32_t, const char*, bool> modes[] = {
        {0, "64", false}, {1, "64", true}, {2, "64", true}, {3, "32", false}, {4, "64", false}};
    for (const auto& [mode, view, writes] : modes) {
        const RegNodePtr node = OpenBranchNode(RegBranch::MachineCommon, RegAccess{mode});
        EXPECT_EQ(node->SetDwordValue("Count", 1), RegStatus{writes ? ERROR_SUCCESS : ERROR_ACCESS_DENIED});
        node->GetStringValue("View", text);
        EXPECT_STREQ(text, view) << mode;
    }
}

TEST_F(ParameterTreeTest, ValuesAreListedAndCopied) {
    const RegNodePtr source = Version(20);
    const RegNodePtr target = Version(21);
    source->SetStringValue("", "default");
    EXPECT_THAT(Values(*source), IsEmpty());

    source->SetDwordValue("Count", 7);
    source->SetStringValue("Name", "text");
    EXPECT_EQ(target->CopyValuesFrom(*source), RegStatus::Ok);
    EXPECT_THAT(Values(*target), ElementsAre("", "Count", "Name"));
    EXPECT_EQ(target->GetDwordValue("Count", number), RegStatus::Ok);
    EXPECT_EQ(number, 7U);

    registry.Create(HKEY_CURRENT_USER, source->GetKeyPath())->values["Blob"] = {REG_BINARY, "12345"};
    EXPECT_EQ(Version(22)->CopyValuesFrom(*source), RegStatus::WrongType);
    EXPECT_THAT(Values(*Version(22)), IsEmpty());
}

TEST_F(ParameterTreeTest, OnlyAKeyWithoutSubkeysIsDeleted) {
    const RegNodePtr parent = Version(10);
    const RegNodePtr child = parent->CreateChildNode("Leaf", RegAccess::All, status, created, nullptr);
    std::span<const std::string> names;
    EXPECT_EQ(parent->DeleteKey(), RegStatus::HasSubkeys);
    EXPECT_EQ(parent->EnumSubkeys(names), RegStatus::Ok);
    EXPECT_THAT(std::vector(names.begin(), names.end()), ElementsAre("Leaf"));

    EXPECT_EQ(child->DeleteKey(), RegStatus::Ok);
    EXPECT_STREQ(child->GetKeyPath(), "");
    EXPECT_EQ(child->GetBranch(), RegBranch::None);
    EXPECT_EQ(child->DeleteKey(), RegStatus::NoKey);
    EXPECT_EQ(child->GetStringValue("Name", text), RegStatus::NoKey);
    EXPECT_FALSE(child->ValueExists(""));
    EXPECT_FALSE(child->OpenChildNode("Below", RegAccess::Read, status));
    EXPECT_EQ(status, RegStatus::NoKey);

    EXPECT_EQ(parent->DeleteKey(), RegStatus::Ok);
    EXPECT_FALSE(registry.Find(HKEY_CURRENT_USER, kProduct + "\\10.0"));
}

TEST_F(ParameterTreeTest, EveryWayToAKeyRefusesAPathThatDoesNotFit) {
    const RegNodePtr parent = Version(20);
    const std::string prefix = kProduct + "\\20.0\\";
    const auto nameForPathOf = [&](size_t length) { return std::string(length - prefix.size(), 'k'); };
    RegNodePtr child;

    EXPECT_EQ(parent->CreateChild(nameForPathOf(254).c_str(), RegAccess::All, child, created, nullptr),
              RegStatus::Ok);
    EXPECT_EQ(parent->CreateChild(nameForPathOf(255).c_str(), RegAccess::All, child, created, nullptr),
              RegStatus::PathTooLong);
    for (const auto& [length, expected] : {std::pair{261U, RegStatus::Ok}, {262U, RegStatus::PathTooLong}}) {
        const std::string name = nameForPathOf(length);
        registry.Create(HKEY_CURRENT_USER, prefix + name);
        EXPECT_EQ(parent->OpenChild(name.c_str(), RegAccess::Read, child), expected);
        EXPECT_EQ(parent->OpenTypedChild(name.c_str(), RegAccess::Read, child), expected);
    }
}

TEST_F(ParameterTreeTest, AFailedOpenKeepsThePreviousKey) {
    CZQAppParameterNode node(RegAccess::All);
    ASSERT_EQ(node.CreateBranch(RegBranch::UserProduct, RegAccess::All, created, nullptr), RegStatus::Ok);
    ASSERT_EQ(node.CreateBranch(RegBranch::UserCommon, RegAccess::All, created, nullptr), RegStatus::Ok);

    faults.Fail("RegCreateKeyExA");
    EXPECT_EQ(node.CreateBranch(RegBranch::UserProduct, RegAccess::All, created, nullptr),
              RegStatus{ERROR_ACCESS_DENIED});
    EXPECT_EQ(node.OpenBranch(RegBranch::MachineProduct, RegAccess::All), RegStatus{ERROR_FILE_NOT_FOUND});
    EXPECT_EQ(node.GetBranch(), RegBranch::UserCommon);
    EXPECT_EQ(node.SetDwordValue("Count", 1), RegStatus::Ok);
    EXPECT_TRUE(registry.Find(HKEY_CURRENT_USER, kCommon)->values.contains("Count"));
}

TEST_F(ParameterTreeTest, TheCommonFilesPathIsTerminatedOrRefused) {
    const auto read = []() -> std::string {
        std::array<char, 1040> folder;
        folder.fill('?');
        const bool found = GetCommonFilesPath(folder);
        return (found ? "found " : "none ") + std::string(folder.data());
    };
    EXPECT_EQ(read(), "none ");

    auto& value = registry.Create(HKEY_LOCAL_MACHINE, kCommon)->values["CommonFilesPath"];
    for (const size_t length : {1U, 1023U, 1024U, 1039U}) {
        value = {REG_SZ, std::string(length, 'p')};
        EXPECT_EQ(read(), "found " + value.data);
    }
    value = {REG_SZ, std::string(1040, 'p')};
    EXPECT_EQ(read(), "none ");
    value = {REG_DWORD, "path"};
    EXPECT_EQ(read(), "none ");
}

}  // namespace
