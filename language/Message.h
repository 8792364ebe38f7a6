#pragma once

#include "Product.h"

#include <array>

/// The program's messages in French. Each text is also its key in the language files, so that mending a misspelling
/// here would cut it off from every translation.
namespace Message {

inline const QString Converting = "Conversion en cours ...";
inline const QString Ready = "Le fichier CHM est prêt !";
inline const QString Impossible = "Conversion impossible !";
inline const QString TheFile = "Le fichier ";
inline const QString IsGone = " n'existe plus";
inline const QString CannotCreate = "Impossible de créer le fichier : ";
inline const QString CompilerNotFound = "Désolé mais je n'ai pas trouvé le compilateur HHC.EXE dans";
inline const QString WhereIsIt = "Pouvez vous m'indiquez où il se trouve ?";
inline const QString NoStartPage = "Le fichier HTML choisi n'existe pas !";
inline const QString ChooseChm = "Vous devez choisir un fichier CHM";
inline const QString ToTranslate = "Si vous voulez traduire ce programme dans un autre langage,";
inline const QString OpenAFile = "ouvrez un fichier .LNG (du répertoire de l'application) avec un editeur de texte,";
inline const QString SaveACopy = "traduisez les lignes du fichier et enregistrez le sous un autre nom.";
inline const QString Credit = "La version francaise est de " + MailAddress;
inline const QString Download = "Voulez vous téléchager cette utilitaire depuis :";

inline const std::array All{Converting,       Ready,     Impossible,  TheFile,   IsGone,      CannotCreate,
                            CompilerNotFound, WhereIsIt, NoStartPage, ChooseChm, ToTranslate, OpenAFile,
                            SaveACopy,        Credit,    Download};

} // namespace Message
