#pragma once

#include "platform/core/Decimal.h"

#include <QString>
#include <QVariant>

#include <vector>

// Advances and contract titles an incoming invoice can take, and the
// receivables of the supplier it can offset, without a window.
namespace korva::nota_entrada {

// The advance picker (parameters CGC_FORNECEDOR, CODIGO_EMPRESA): titles of
// origin 'A' or 'T' of the supplier's family (same tax number or head
// office) and of the company's group (the company, its head offices and
// their branches) with something still open (VALOR_ABERTO > 0).
QString SQLTitulosAdiantamento();

// Refusal of an advance that was not paid yet; empty when it may be linked.
QString RecusaAdiantamento(const QVariant& DataBaixa, const QString& NumeroTitulo);
// The title counts for the invoice from now on (the database records its part).
void VinculaAdiantamento(qint64 Nota, qint64 Titulo);

// What the partner still owes on open receivables.
platform::Decimal SomaReceberAberto(const QVariant& Cliente);

// The receivable picker (parameters CODIGO_CLIENTE, MOEDA, CODIGO_EMPRESA,
// SEQUENCIAL_NOTA_ENTRADA); SELECIONADO 0 on every row.
QString SQLTitulosCompensacao();

// Records the picked receivables as offsets of the invoice; they stay listed
// under key 3 of KORVA.CLAUSULA_IN for the title that is about to be made.
void GravaCompensacoes(const QVariant& Nota, const std::vector<QVariant>& Receber);

// The invoice's offset receivables (parameter SEQUENCIAL_NOTA_ENTRADA).
QString SQLCompensadosNota();

}  // namespace korva::nota_entrada
