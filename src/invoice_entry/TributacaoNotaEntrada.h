#pragma once

#include <QString>
#include <QVariant>

namespace platform::db {
class DataSet;
}

// The tax lines of an incoming invoice (korva_mat.tributacao_entrada).
namespace korva::nota_entrada {

// Rebuilds the invoice's automatic tax lines from its items, in one
// transaction (joined when one is open): with ApagaAutomaticas the automatic
// lines (ORIGEM 'A' or null) are deleted first; lines typed by hand stay.
void GeraTributacao(const QVariant& SequencialNotaEntrada, bool ApagaAutomaticas = true);

// The statement of the ICMS/IPI/PIS/COFINS/ISS grid (parameters
// sequencial_nota_entrada and frete, the header's EH_FRETE).
QString SQLGradeTributacao();

// The header values the nature of operation is checked against.
struct EstadosNota {
    int ehFrete = 0;
    QString ufEmpresa;
    QString ufParceiro;       // 'EX' abroad
    QVariant codigoPaisEmpresa;
};

enum class ResultadoNatureza {
    Valida,
    Inexistente,
    NaoDentroDoEstado,
    NaoExportacaoImportacao,
    NaoForaDoEstado,
};

struct VerificacaoNatureza {
    ResultadoNatureza resultado = ResultadoNatureza::Valida;
    QString nome;  // of an existing nature
    // The message of a refusal, empty when valid.
    QString Mensagem() const;
};

// Reads the nature and tests its kind against the states of company and
// partner (no test for a freight invoice nor for a company of country 5860).
VerificacaoNatureza VerificaNatureza(const QVariant& CodigoNatureza, const EstadosNota& estados);

// The observation text of a nature, tax type and taxation type in a company
// (a row without company applies to all); empty when there is none.
QString ObservacaoImposto(const QVariant& Cfop, const QVariant& TipoImposto, const QVariant& TipoTributacao,
                          const QVariant& CodigoEmpresa);

// A new manual line: its key, the invoice, zeros and ORIGEM 'M'.
void IniciaLinhaManual(platform::db::DataSet& linha, const QVariant& SequencialNotaEntrada);

// Before a manual line is posted: the nature of the nature box, its name,
// the taxation type's text and, on a new line without one, the observation.
void CompletaLinhaManual(platform::db::DataSet& linha, const QVariant& Natureza, const QString& NomeNatureza,
                         const QVariant& CodigoEmpresa);

// Whether the current line may be deleted by hand: with the items tab shown,
// only a line that is not automatic ('A').
bool PodeExcluirLinha(const platform::db::DataSet& linhas, bool abaItensVisivel);

}  // namespace korva::nota_entrada
