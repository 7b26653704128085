#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace platform::db {
class Database;
}

// The documents the customer cheque window prints from its list: the
// issued-cheque list ("&Relação", also at the end of a print run) and the
// cheque receipts ("Reci&bo"). Cheques are bank movement keys.
namespace korva::cheques {

inline const QString kSelecioneChequesRecibo =
    QStringLiteral("ATENÇÃO: É necessário selecionar os cheques pra emitir o recibo !");

// Previews the list of the cheques, with "Banco: " + nomeBanco in its header;
// no cheque gives an empty list.
void MostraRelacaoChequesEmitidos(platform::db::Database& conexao, const QList<qint64>& cheques,
                                  const QString& nomeBanco, QWidget* pai);

// With no cheque selected tells so and ends; otherwise opens the receipt
// dialog for the selected cheques of the account.
void EmiteRecibosCheques(platform::db::Database& conexao, const QList<qint64>& chequesSelecionados,
                         qint64 sequencialContaCorrente, QWidget* pai);

}  // namespace korva::cheques
