// How Windows describes the built program: the version resource that its
// Properties show, and the application manifest it runs under.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

// Each char becomes one wchar_t of the same value, which gives the right wide text for ASCII
// strings such as the ones passed here.
std::wstring wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

class VersionResource : public testing::Test {
protected:
  // GetFileVersionInfoSizeW gives 0 when there is no version resource, which leaves data empty and
  // stops the test at the next assertion. Otherwise the whole resource is copied into data, and
  // every later query points into it.
  void SetUp() override {
    const std::wstring program = wide(ENDOHEDRAL_EXECUTABLE);
    DWORD unused = 0;
    data.resize(GetFileVersionInfoSizeW(program.c_str(), &unused));
    ASSERT_FALSE(data.empty()) << "the program has no version resource";
    ASSERT_TRUE(
        GetFileVersionInfoW(program.c_str(), 0, static_cast<DWORD>(data.size()), data.data()));
  }

  // A value of the U.S. English, Unicode string table.
  std::wstring text(const wchar_t* name) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    // A failed query or a zero length gives an empty string, so a missing name fails its
    // comparison instead of being read through a null pointer.
    if (!VerQueryValueW(data.data(), key.c_str(), &value, &length) || length == 0) return L"";
    return static_cast<const wchar_t*>(value);
  }

  std::vector<unsigned char> data;
};

TEST_F(VersionResource, NamesTheProjectsVersionInNumbers) {
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  // MAKELONG takes the low word first, so the major number goes in the high half. Version 1.2.3 is
  // expected as 0x00010002 and 0x00030000, with 0 as the fourth number.
  const DWORD expectedHigh = MAKELONG(PROJECT_VERSION_MINOR, PROJECT_VERSION_MAJOR);
  const DWORD expectedLow = MAKELONG(0, PROJECT_VERSION_PATCH);
  EXPECT_EQ(fixed->dwFileVersionMS, expectedHigh);
  EXPECT_EQ(fixed->dwFileVersionLS, expectedLow);
  EXPECT_EQ(fixed->dwProductVersionMS, expectedHigh);
  EXPECT_EQ(fixed->dwProductVersionLS, expectedLow);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST_F(VersionResource, DescribesTheProgram) {
  EXPECT_EQ(text(L"FileVersion"), wide(PROJECT_VERSION));
  EXPECT_EQ(text(L"ProductVersion"), wide(PROJECT_VERSION));
  EXPECT_EQ(text(L"ProductName"), L"endohedral");
  EXPECT_EQ(text(L"FileDescription"), wide(PROJECT_DESCRIPTION));
  EXPECT_EQ(text(L"OriginalFilename"), L"endohedral.exe");
  const std::wstring copyright = text(L"LegalCopyright");
  // rfind from position 0 can match only at the start, so this checks a prefix; the text's length
  // is printed on failure.
  EXPECT_EQ(copyright.rfind(L"Copyright (c) ", 0), 0u) << copyright.size();
  EXPECT_NE(copyright.find(L"MIT License"), std::wstring::npos);
}

std::string manifestOf(const char* program) {
  // The module is loaded as a data file, so none of its code runs. The bytes of resource 1 of type
  // 24 are copied out before FreeLibrary, because they belong to the module.
  const HMODULE module = LoadLibraryExA(program, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (module == nullptr) return "";
  const HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  std::string text;
  if (resource != nullptr) {
    const char* bytes = static_cast<const char*>(LockResource(LoadResource(module, resource)));
    text.assign(bytes, SizeofResource(module, resource));
  }
  FreeLibrary(module);
  return text;
}

TEST(Manifest, AsksForTheUsersRightsNamesTheWindowsVersionsAndLongPaths) {
  const std::string manifest = manifestOf(ENDOHEDRAL_EXECUTABLE);
  ASSERT_FALSE(manifest.empty()) << "the program has no manifest";
  // The last entry joins the project version and a fourth part ".0" into one literal.
  const char* expected[] = {
      "level=\"asInvoker\"",
      "<supportedOS Id=\"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}\"/>",  // 7
      "<supportedOS Id=\"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}\"/>",  // 8
      "<supportedOS Id=\"{1f676c76-80e1-4239-95bb-83d0f6d0da78}\"/>",  // 8.1
      "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>",  // 10 and 11
      ">true</longPathAware>",
      "version=\"" PROJECT_VERSION ".0\""};
  // Each part is searched for on its own, so a failure names the one that is missing.
  for (const char* part : expected) EXPECT_NE(manifest.find(part), std::string::npos) << part;
}

}  // namespace
