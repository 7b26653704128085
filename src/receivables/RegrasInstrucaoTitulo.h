#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

// The collection instructions of one title receivable: what a kind asks of
// its complement, the checks before a line is stored or deleted and the
// page's button states. Refusals show their box and abort silently.
namespace korva::titulo_receber {

struct TipoInstrucao {
    bool existe = false;
    QString descricao;
    // The title field the kind governs: 'I' collection species, 'T' discount,
    // 'L' local company, 'V' value, 'A' rebate.
    QString campoModificacao;
    // 'D' date, 'C' text, 'V' none typed.
    QString tipoComplemento;
    bool temComplemento = false;
    bool necessitaAprovacao = false;
    bool atualizaTitulo = false;
    // The connected user may use the kind.
    bool permitido = false;
};

// The kind of that code; with `soVisiveis` only kinds offered for titles receivable.
TipoInstrucao LeTipoInstrucao(const QVariant& codigo, bool soVisiveis = false);

// How the complement of a kind is typed.
struct ModoComplemento {
    bool habilitado = true;
    bool somenteLeitura = false;
    QString mascara;
    // Set when the kind fixes the complement (".").
    std::optional<QString> fixo;
};
ModoComplemento ComplementoDoTipo(const TipoInstrucao& tipo);

// What a line holds when it is posted.
struct LinhaInstrucao {
    QVariant codigo;
    QString complemento;
    QVariant idBoletimDevolucao;
    // The complement field can take the focus.
    bool complementoEditavel = false;
};
// The post checks in order; `focaInstrucao` runs when no kind was given.
void VerificaInstrucaoAntesDeGravar(const LinhaInstrucao& linha, const std::function<void()>& focaInstrucao = {});

// The user's rights before deleting a line of that kind.
void VerificaDireitoExcluirInstrucao(const QVariant& codigo);

struct InstrucaoExcluida {
    QVariant sequencialTitulo;
    QVariant codigo;
    QDateTime dataCriacao;
    QVariant idBoletimDevolucao;
};
// Title-updating lines go last in, first out; a line of a financial return stays.
void VerificaExclusaoInstrucao(const InstrucaoExcluida& linha);

// The page's buttons for the current line.
struct LinhaAtual {
    bool existe = false;
    bool temRetorno = false;
    bool temRemessa = false;
    bool necessitaAprovacao = false;
    QString situacaoAprovacao;
};
struct BotoesInstrucao {
    bool exclui = false;
    bool modifica = false;
};
BotoesInstrucao EstadoBotoesInstrucao(const LinhaAtual& linha, int aprovacaoPagamento);

// The observation dialog scrolls an observation longer than 500 characters.
bool ObservacaoComRolagem(const QString& observacao);

// The refusal texts a caller shows elsewhere (the kind's exit).
QString MensagemSemPermissaoNoTipo(const QString& descricao);

}  // namespace korva::titulo_receber
