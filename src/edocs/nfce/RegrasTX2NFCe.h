#pragma once

#include "src/edocs/TiposEDoc.h"

#include <QString>
#include <QStringList>

// The coupon text's rules that need no database.
namespace korva::edoc {

// The accent-free copy of a text: the Portuguese accented letters and the
// ordinal signs (º ª become ".") replaced, every other character kept.
QString ReplaceCaracteres(const QString& Valor);

// The first letter of the environment: the window's label when it shows
// one ("-" is the label before any answer), else the manager's NFC-e status,
// else "P".
QString TextoAmbienteNFCe(const QString& Rotulo, const QString& AmbienteStatus);
QString LetraAmbienteNFCe(const QString& Rotulo, const QString& AmbienteStatus);

// Where the intermediary flag line stands (-1 when absent) and whether it
// says 1.
struct IndicadorIntermediador {
    qsizetype linha = -1;
    bool enviou = false;
};
IndicadorIntermediador LocalizaIndicadorIntermediador(const QStringList& Linhas);

// The e-mail lines of a coupon; none when the address is blank.
QStringList LinhasEmailNFCe(const QString& Email, TTipoEnvioNFCe TipoEnvio);

}  // namespace korva::edoc
