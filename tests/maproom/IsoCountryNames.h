/*
 * Keeps one fixed table of country names for six languages. Each language's names sit in one
 * vector, in the same list order, so one index picks the same country in every language.
 * IsoCountryNames builds the table once and hands every caller the same object, so tests can take
 * references into it and keep them.
 */
#pragma once
// Country names of six languages, by list index (0..38), as the program's list shows them (the
// app's tests check that they are): CLDR's territory names of ICU 72
// (icu::Locale("", code).getDisplayCountry(icu::Locale(LANG))), but iso-codes 4.15's translation
// of its common name for Moldova, and iso-codes' names for every Dutch one.
#include <string>
#include <vector>

namespace orv::test {

// One language's entry: its code and its names in list order.
struct TLanguageNames {
  // The language code as a C string. Comparing it with a std::string uses ==, which compares the
  // characters, not the pointer.
  const char* Language;
  // Position is the list index: index 12 is "Deutschland" in "de" and "Allemagne" in "fr", and the
  // last, 38, is each language's name for the United Kingdom.
  std::vector<std::string> Names;
};

// inline lets every file that includes the header share one definition. The function-local static
// is built on the first call, once, even when threads call at the same time.
inline const std::vector<TLanguageNames>& IsoCountryNames() {
  // The languages appear in the order de, fr, es, it, pl, nl, and loops over the table visit them
  // in that order.
  static const std::vector<TLanguageNames> languages = {
      {"de",
       {"Albanien", "Österreich", "Belarus", "Belgien", "Bosnien und Herzegowina", "Bulgarien", "Kroatien",
        "Tschechien", "Dänemark", "Estland", "Finnland", "Frankreich", "Deutschland", "Griechenland", "Ungarn",
        "Island", "Irland", "Italien", "Lettland", "Litauen", "Luxemburg", "Nordmazedonien", "Moldau",
        "Montenegro", "Niederlande", "Norwegen", "Polen", "Portugal", "Rumänien", "Russland", "Serbien",
        "Slowakei", "Slowenien", "Spanien", "Schweden", "Schweiz", "Türkei", "Ukraine",
        "Vereinigtes Königreich"}},
      {"fr",
       {"Albanie", "Autriche", "Biélorussie", "Belgique", "Bosnie-Herzégovine", "Bulgarie", "Croatie",
        "Tchéquie", "Danemark", "Estonie", "Finlande", "France", "Allemagne", "Grèce", "Hongrie", "Islande",
        "Irlande", "Italie", "Lettonie", "Lituanie", "Luxembourg", "Macédoine du Nord", "Moldavie",
        "Monténégro", "Pays-Bas", "Norvège", "Pologne", "Portugal", "Roumanie", "Russie", "Serbie",
        "Slovaquie", "Slovénie", "Espagne", "Suède", "Suisse", "Turquie", "Ukraine", "Royaume-Uni"}},
      {"es",
       {"Albania", "Austria", "Bielorrusia", "Bélgica", "Bosnia y Herzegovina", "Bulgaria", "Croacia",
        "Chequia", "Dinamarca", "Estonia", "Finlandia", "Francia", "Alemania", "Grecia", "Hungría", "Islandia",
        "Irlanda", "Italia", "Letonia", "Lituania", "Luxemburgo", "Macedonia del Norte", "Moldavia",
        "Montenegro", "Países Bajos", "Noruega", "Polonia", "Portugal", "Rumanía", "Rusia", "Serbia",
        "Eslovaquia", "Eslovenia", "España", "Suecia", "Suiza", "Turquía", "Ucrania", "Reino Unido"}},
      {"it",
       {"Albania", "Austria", "Bielorussia", "Belgio", "Bosnia ed Erzegovina", "Bulgaria", "Croazia", "Cechia",
        "Danimarca", "Estonia", "Finlandia", "Francia", "Germania", "Grecia", "Ungheria", "Islanda", "Irlanda",
        "Italia", "Lettonia", "Lituania", "Lussemburgo", "Macedonia del Nord", "Moldavia", "Montenegro",
        "Paesi Bassi", "Norvegia", "Polonia", "Portogallo", "Romania", "Russia", "Serbia", "Slovacchia",
        "Slovenia", "Spagna", "Svezia", "Svizzera", "Turchia", "Ucraina", "Regno Unito"}},
      {"pl",
       {"Albania", "Austria", "Białoruś", "Belgia", "Bośnia i Hercegowina", "Bułgaria", "Chorwacja", "Czechy",
        "Dania", "Estonia", "Finlandia", "Francja", "Niemcy", "Grecja", "Węgry", "Islandia", "Irlandia",
        "Włochy", "Łotwa", "Litwa", "Luksemburg", "Macedonia Północna", "Mołdawia", "Czarnogóra", "Holandia",
        "Norwegia", "Polska", "Portugalia", "Rumunia", "Rosja", "Serbia", "Słowacja", "Słowenia", "Hiszpania",
        "Szwecja", "Szwajcaria", "Turcja", "Ukraina", "Wielka Brytania"}},
      {"nl",
       {"Albanië", "Oostenrijk", "Wit-Rusland", "België", "Bosnië en Herzegovina", "Bulgarije", "Kroatië",
        "Tsjechië", "Denemarken", "Estland", "Finland", "Frankrijk", "Duitsland", "Griekenland", "Hongarije",
        "IJsland", "Ierland", "Italië", "Letland", "Litouwen", "Luxemburg", "Noord-Macedonië", "Moldavië",
        "Montenegro", "Nederland", "Noorwegen", "Polen", "Portugal", "Roemenië", "Rusland", "Servië",
        "Slowakije", "Slovenië", "Spanje", "Zweden", "Zwitserland", "Turkije", "Oekraïne",
        "Verenigd Koninkrijk"}},
  };
  // The reference stays valid for the rest of the program, since the vector is static.
  return languages;
}

}  // namespace orv::test
