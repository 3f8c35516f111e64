// <books>: the pages read of each book begun.

#include <algorithm>
#include <string>

#include "SIM_Book.h"
#include "SIM_LoadGame.h"
#include "SIM_SaveGame.h"

// Only the books begun: an unread book is as the table made it.
void SIM_SaveGame::SaveBooks() {
  auto begun = [](const SIM_Book* book) { return book->GetPagesRead() != 0; };
  SaveList("books", "book", SIM_Book::All, begun, [this](const SIM_Book* book) {
    SaveKeyValue("name", book->GetName());
    SaveKeyValue("read", book->GetPagesRead());
  });
}

void SIM_LoadGame::LoadBooks() {
  Seek("books");
  ForEachGroup("book", [&](int line) {
    const std::string name = LoadVar("name");
    int read = 0;
    LoadInt(&read, "read");
    SIM_Book* book = SIM_Book::GetByName(name);
    if (!book) {
      Warn("book", name, line);
      return;
    }
    // A broken count never makes a book read past its end, nor less than unread.
    book->SetPagesRead(std::clamp(read, 0, book->GetPages()));
  });
  Seek("/books");
}
