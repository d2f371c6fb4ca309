/*
 * Checks the dialog helpers against fakes placed in the shared services, so no window opens and
 * each answer is scripted. A helper reaches TDialogiFake through VUUslugi(); the fake records what
 * it was given and returns the scripted result, which the helper turns into its own. The
 * InputFormOpis tests need no services: they call VUInputFormOpis directly and check the computed
 * layout.
 */
#include "common/vu_dialogi.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Records every message box and form, and answers as told.
class TDialogiFake : public IDialogi {
 public:
  struct Pudelko { std::string Caption, Tekst; uint32_t Flagi; };
  std::vector<Pudelko> Pudelka;
  int32_t Odpowiedz = MB::IDOK;
  std::vector<TVUInputFormOpis> Formularze;
  // Plays the user: it may edit the form through the reference and returns the Tag of the pressed
  // button, 1 for OK or 2 for Cancel.
  std::function<int32_t(TVUInputFormOpis&)> Uzytkownik = [](TVUInputFormOpis&) { return 1; };

  int32_t MessageBox(const std::string& c, const std::string& t, uint32_t f) override {
    Pudelka.push_back({c, t, f});
    return Odpowiedz;
  }
  int32_t PokazFormularz(TVUInputFormOpis& f) override {
    // The copy is taken before Uzytkownik edits the form, so Formularze keeps the form as the
    // helper built it.
    Formularze.push_back(f);
    return Uzytkownik(f);
  }
  bool OtworzPlik(const std::string&, std::string&) override { return false; }
};

class TKlawiaturaFake : public IKlawiatura {
 public:
  int16_t Stan = 0;
  int32_t Pytany = -1;
  int16_t GetKeyState(int32_t vk) override {
    Pytany = vk;
    return Stan;
  }
};

class Dialogi : public ::testing::Test {
 protected:
  void SetUp() override {
    // The services are process-wide, so the whole set is saved and put back; otherwise later tests
    // would hold pointers to this fixture's destroyed fakes.
    poprzednie_ = VUUslugi();
    VUUslugi().Dialogi = &dialogi_;
    VUUslugi().Klawiatura = &klawiatura_;
  }
  void TearDown() override { VUUslugi() = poprzednie_; }
  TDialogiFake dialogi_;
  TKlawiaturaFake klawiatura_;
  TUslugi poprzednie_;
};

TEST_F(Dialogi, ConfirmIsTrueForYesAndOK) {
  struct Przypadek { int32_t odpowiedz; bool wynik; };
  const Przypadek przypadki[] = {
      {MB::IDYES, true}, {MB::IDOK, true}, {MB::IDNO, false}, {MB::IDCANCEL, false}, {0, false}};
  for (const auto& p : przypadki) {
    dialogi_.Odpowiedz = p.odpowiedz;
    EXPECT_EQ(VUConfirm("", "Na pewno?", MB::YESNO | MB::ICONQUESTION), p.wynik) << p.odpowiedz;
  }
  EXPECT_EQ(dialogi_.Pudelka.back().Caption, "Potwierdzenie");
  EXPECT_EQ(dialogi_.Pudelka.back().Tekst, "Na pewno?");
  EXPECT_EQ(dialogi_.Pudelka.back().Flagi, MB::YESNO | MB::ICONQUESTION);
  VUConfirm("Stacja", "x", MB::OK);
  EXPECT_EQ(dialogi_.Pudelka.back().Caption, "Stacja");
}

// The flags are compared as a whole: ICONERROR | YESNO is not ICONERROR, so it gets "Informacja".
// A caption that is not empty wins over the flags.
TEST_F(Dialogi, MessageCaptionFollowsTheExactFlags) {
  struct Przypadek { uint32_t flagi; std::string caption; };
  const Przypadek przypadki[] = {
      {MB::ICONERROR, "Błąd"},
      {MB::ICONWARNING, "Uwaga"},
      {MB::ICONINFORMATION, "Informacja"},
      {MB::ICONERROR | MB::YESNO, "Informacja"},
      {MB::OK, "Informacja"},
  };
  for (const auto& p : przypadki) {
    VUMessage("", "t", p.flagi);
    EXPECT_EQ(dialogi_.Pudelka.back().Caption, p.caption) << p.flagi;
  }
  VUMessage("Własny", "t", MB::ICONERROR);
  EXPECT_EQ(dialogi_.Pudelka.back().Caption, "Własny");
}

// With no dialog service the input box gives its cancel text, not the starting text.
TEST_F(Dialogi, WithoutServicesNothingIsConfirmed) {
  VUUslugi().Dialogi = nullptr;
  EXPECT_FALSE(VUConfirm("", "x", MB::YESNO));
  EXPECT_EQ(VUInputBox("", "p", "start", true, 200, false, "anulowano"), "anulowano");
}

// The buttons meet at half the width: 200 / 2 = 100, so Cancel starts at 100 and OK, 51 wide, at
// 49. The edit leaves 8 on both sides: 200 - 16 = 184.
TEST(InputFormOpis, OnePairWithCancel) {
  const TVUInputFormOpis f = VUInputFormOpis("", "Numer pociągu:", "", "12345", "", true, 200, false);
  EXPECT_EQ(f.Caption, "Wprowadź treść");
  EXPECT_EQ(f.Width, 200);
  EXPECT_EQ(f.Height, 90);
  EXPECT_EQ(f.Label1.Caption, "Numer pociągu:");
  EXPECT_EQ(f.Label1.Left, 8);
  EXPECT_EQ(f.Label1.Top, 8);
  EXPECT_EQ(f.Edit1.Text, "12345");
  EXPECT_EQ(f.Edit1.Left, 8);
  EXPECT_EQ(f.Edit1.Top, 24);
  EXPECT_EQ(f.Edit1.Width, 184);
  EXPECT_FALSE(f.Edit1.Password);
  EXPECT_FALSE(f.DrugaPara);
  ASSERT_TRUE(f.ZCancel);
  EXPECT_EQ(f.OK.Caption, "OK");
  EXPECT_EQ(f.OK.Left, 49);
  EXPECT_EQ(f.OK.Top, 56);
  EXPECT_EQ(f.OK.Width, 51);
  EXPECT_EQ(f.OK.Height, 25);
  EXPECT_EQ(f.OK.Tag, 1);
  EXPECT_EQ(f.Cancel.Caption, "Anuluj");
  EXPECT_EQ(f.Cancel.Left, 100);
  EXPECT_EQ(f.Cancel.Top, 56);
  EXPECT_EQ(f.Cancel.Width, 51);
  EXPECT_EQ(f.Cancel.Height, 25);
  EXPECT_EQ(f.Cancel.Tag, 2);
}

// A width of 50 is raised to 118. The lone OK is centred with integer halves: 118 / 2 - 67 / 2 =
// 59 - 33 = 26.
TEST(InputFormOpis, NarrowFormWithoutCancelIsWidened) {
  const TVUInputFormOpis f = VUInputFormOpis("Czas", "Godzina", "", "", "", false, 50, true);
  EXPECT_EQ(f.Caption, "Czas");
  EXPECT_EQ(f.Width, 118);
  EXPECT_EQ(f.Edit1.Width, 102);
  EXPECT_TRUE(f.Edit1.Password);
  EXPECT_FALSE(f.ZCancel);
  EXPECT_EQ(f.OK.Width, 67);
  EXPECT_EQ(f.OK.Left, 59 - 33);
  EXPECT_EQ(f.OK.Top, 56);
}

// The password flag hides the last edit of the form, here Edit2. The second pair adds 44 to the
// height (90 to 134) and to the button top (56 to 100). The odd width 301 halves to 150.
TEST(InputFormOpis, TwoPairsHideOnlyTheSecondEdit) {
  const TVUInputFormOpis f = VUInputFormOpis("", "Nazwa", "Hasło", "a", "b", true, 301, true);
  ASSERT_TRUE(f.DrugaPara);
  EXPECT_FALSE(f.Edit1.Password);
  EXPECT_TRUE(f.Edit2.Password);
  EXPECT_EQ(f.Label2.Caption, "Hasło");
  EXPECT_EQ(f.Label2.Left, 8);
  EXPECT_EQ(f.Label2.Top, 52);
  EXPECT_EQ(f.Edit2.Text, "b");
  EXPECT_EQ(f.Edit2.Top, 70);
  EXPECT_EQ(f.Edit2.Width, 285);
  EXPECT_EQ(f.Height, 134);
  EXPECT_EQ(f.OK.Top, 100);
  EXPECT_EQ(f.Cancel.Top, 100);
  EXPECT_EQ(f.OK.Left, 150 - 51);
  EXPECT_EQ(f.Cancel.Left, 150);
}

// Both texts are written back even after Cancel, so a caller must look at the result before using
// them. An empty second label means one pair: t2 is then cleared, although it held "nowy2" from
// the call before.
TEST_F(Dialogi, InputDialogReturnsTextsWhateverTheOutcome) {
  struct Przypadek { int32_t tag; bool ok; };
  const Przypadek przypadki[] = {{1, true}, {2, false}, {0, false}};
  for (const auto& p : przypadki) {
    dialogi_.Uzytkownik = [&](TVUInputFormOpis& f) {
      f.Edit1.Text = "nowy1";
      f.Edit2.Text = "nowy2";
      return p.tag;
    };
    std::string t1, t2;
    EXPECT_EQ(VUInputDialog("", "A", "B", "s1", "s2", true, 200, false, t1, t2), p.ok) << p.tag;
    EXPECT_EQ(t1, "nowy1");
    EXPECT_EQ(t2, "nowy2");
    EXPECT_EQ(VUInputDialog("", "A", "", "s1", "s2", true, 200, false, t1, t2), p.ok) << p.tag;
    EXPECT_EQ(t1, "nowy1");
    EXPECT_EQ(t2, "");  // no second pair
  }
}

// The appended "7" shows that the starting text reached the edit. After tag 2 the typed text is
// dropped for the last argument.
TEST_F(Dialogi, InputBoxGivesTheTextOnlyAfterOK) {
  dialogi_.Uzytkownik = [](TVUInputFormOpis& f) {
    f.Edit1.Text += "7";
    return 1;
  };
  EXPECT_EQ(VUInputBox("Numer", "Podaj:", "1234", true, 150, false, "x"), "12347");
  const TVUInputFormOpis& f = dialogi_.Formularze.back();
  EXPECT_EQ(f.Caption, "Numer");
  EXPECT_EQ(f.Label1.Caption, "Podaj:");
  EXPECT_FALSE(f.DrugaPara);
  EXPECT_EQ(f.Width, 150);
  dialogi_.Uzytkownik = [](TVUInputFormOpis& f) {
    f.Edit1.Text = "zmieniony";
    return 2;
  };
  EXPECT_EQ(VUInputBox("Numer", "Podaj:", "1234", true, 150, false, "anulowano"), "anulowano");
}

// A state of 0 or 1 means the key is up, since 1 is only the toggle bit. The row with 2 shows that
// the rule is wider than a test of the sign bit.
TEST_F(Dialogi, KeyDownRule) {
  struct Przypadek { int16_t stan; bool wcisniety; };
  const Przypadek przypadki[] = {
      {0, false}, {1, false}, {static_cast<int16_t>(0xFF80), true}, {static_cast<int16_t>(0xFF81), true},
      {static_cast<int16_t>(0x8000), true}, {2, true}, {-1, true}};
  for (const auto& p : przypadki) {
    klawiatura_.Stan = p.stan;
    EXPECT_EQ(VUKeyDown(0x1B), p.wcisniety) << p.stan;
  }
  EXPECT_EQ(klawiatura_.Pytany, 0x1B);
  VUUslugi().Klawiatura = nullptr;
  EXPECT_FALSE(VUKeyDown(0x1B));
}

}  // namespace
