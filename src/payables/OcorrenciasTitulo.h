#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// The occurrences of a title payable: what a kind asks of its complement,
// and the checks before one is stored or deleted. Refusals show their box
// and abort silently.
namespace korva::titulo_pagar {

struct TipoOcorrencia {
    bool existe = false;
    QString descricao;
    // 'D' date, 'C' text (maybe pre-filled), 'V' none typed, 'N' number.
    QString tipoComplemento;
    // 'U' title number, 'R' bank's title number, 'G' none typed, 'A' rebate.
    QString campoModificacao;
    bool temComplemento = false;
    // The connected user may use the kind.
    bool permitido = false;
};

TipoOcorrencia LeTipoOcorrencia(const QVariant& codigo);

// What the complement starts as for a kind; nothing when the user types it.
// Kinds without complement, 'V' kinds and 'G' fields store ".".
struct TituloDaOcorrencia {
    QString numero;
    QString numeroBanco;
};
std::optional<QString> ComplementoInicial(const TipoOcorrencia& tipo, const TituloDaOcorrencia& titulo);

// Before an occurrence is stored: the user's right on the kind and a complement.
void VerificaOcorrenciaAntesDeGravar(const QVariant& codigoTipo, const QString& complemento);

// The rights to delete an occurrence of the kind.
void VerificaDireitoExcluirOcorrencia(const QVariant& codigoTipo);

struct OcorrenciaExcluida {
    QVariant idHistoricoOcorrencia;
    QVariant sequencialTituloPagar;
    QVariant idOcorrenciaLogistica;
};
// Refuses an occurrence that belongs to a logistics occurrence, one made by
// the fixed-day due-date rule of invoices, and a title-changing occurrence
// that is not the newest such occurrence of the title.
void VerificaExclusaoOcorrencia(const OcorrenciaExcluida& ocorrencia);

}  // namespace korva::titulo_pagar
