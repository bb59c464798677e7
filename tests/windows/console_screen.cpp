// Writes the text on the console of the running endohedral.exe to a file, one
// line per row without its trailing spaces, in UTF-8, so that a test can read
// what a double-clicked program shows in its window.
//   console_screen.exe OUTPUT
// Exits 0 when written, 1 when no endohedral.exe runs or its console cannot be read.
#include <windows.h>
// After windows.h, whose types it uses.
#include <tlhelp32.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

DWORD processIdOf(const wchar_t* executableName) {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32W entry = {};
  entry.dwSize = sizeof entry;
  DWORD id = 0;
  for (BOOL more = Process32FirstW(snapshot, &entry); more && id == 0;
       more = Process32NextW(snapshot, &entry)) {
    if (lstrcmpiW(entry.szExeFile, executableName) == 0) id = entry.th32ProcessID;
  }
  CloseHandle(snapshot);
  return id;
}

std::string utf8(const std::wstring& text) {
  std::string bytes(4 * text.size() + 1, '\0');
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                          static_cast<int>(bytes.size()), nullptr, nullptr);
  bytes.resize(static_cast<std::size_t>(length));
  return bytes;
}

// The rows of the screen buffer up to the cursor's.
std::string screenText() {
  const HANDLE screen =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (screen == INVALID_HANDLE_VALUE || !GetConsoleScreenBufferInfo(screen, &info)) return "";
  std::string text;
  std::vector<wchar_t> row(static_cast<std::size_t>(info.dwSize.X));
  for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
    DWORD read = 0;
    ReadConsoleOutputCharacterW(screen, row.data(), static_cast<DWORD>(row.size()), {0, y}, &read);
    std::wstring line(row.data(), read);
    line.erase(line.find_last_not_of(L' ') + 1);
    text += utf8(line) + "\n";
  }
  CloseHandle(screen);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const DWORD program = processIdOf(L"endohedral.exe");
  FreeConsole();  // whatever console Wine gave this helper
  if (program == 0 || !AttachConsole(program)) return 1;
  const std::string text = screenText();
  FreeConsole();
  std::FILE* output = std::fopen(argv[1], "wb");
  if (output == nullptr || text.empty()) return 1;
  std::fwrite(text.data(), 1, text.size(), output);
  return std::fclose(output) == 0 ? 0 : 1;
}
