#pragma once

#include "platform/core/Decimal.h"
#include "platform/ui/DialogTypes.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

// The rules of a title's boleto page and of the substitute or complementary
// boleto dialog, without a window or a database.
namespace korva::titulo_receber::boleto_pagina {

// A message that ends an operation, with its box kind.
struct Recusa {
    QString texto;
    platform::ui::MsgDlgType tipo = platform::ui::mtInformation;
    bool operator==(const Recusa&) const = default;
};

extern const char* const kPerguntaGerar;  // "ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?"
extern const char* const kPerguntaNotificacao;
extern const char* const kRecusaRecebimento;
extern const char* const kRecusaValorModificado;
extern const char* const kRecusaSemBoleto;

// What "Atualizar" asks of a title (single mode): nothing when it may go on.
std::optional<Recusa> RecusaNovoBoleto(bool temRecebimento, bool valorModificadoPorInstrucao);

enum class TipoBoletoNovo { Substituto, Complementar };

// What the substitute and complementary buttons know of the title.
struct SituacaoConversao {
    bool temBoleto = false;
    bool originadoDeBoleto = false;  // the title itself came from such a boleto
    bool temRecebimento = false;
    int possuiRetiradaBanco = 0;
    platform::Decimal valorAtualizado;
    QString instrucaoCancelamento;  // CODIGO_INSTRUCAO_CANCELAMENTO of the sales parameters
};

// Before the invoice check: a title without a boleto gets no other.
std::optional<Recusa> RecusaSemBoletoGerado(const SituacaoConversao& s);

// After the invoice check: open the dialog, refuse with a message, or do
// nothing (a withdrawal mark other than 0 or 1 on an open substitute).
struct Decisao {
    bool abreDialogo = false;
    std::optional<Recusa> recusa;
    bool abortaSemMensagem = false;  // an error box then the silent abort
};
Decisao DecideConversao(TipoBoletoNovo tipo, const SituacaoConversao& s);

// The caption and origin process of the dialog for each kind.
QString TituloDialogo(TipoBoletoNovo tipo);
QString OrigemProcesso(TipoBoletoNovo tipo);

// A credit-bureau batch not yet closed refuses its boleto.
std::optional<QString> RecusaRemessaAberta(const QVariant& dataFechamento, const QVariant& usuarioFechamento,
                                           const QVariant& numeroRemessa);

// The name a stored boleto is written under: the last part of its stored
// name, or "Tit" + key + ".pdf" when it has none.
QString NomeArquivoBoleto(const QString& nomeArmazenado, qint64 titulo);

// A title number split into prefix, instalment and suffix, by the company's
// instalment separator (see the dialog's proposal).
struct PartesNumero {
    QString prefixo;
    qint64 parcela = 1;
    QString sufixo;
    bool operator==(const PartesNumero&) const = default;
};
PartesNumero DivideNumeroTitulo(const QString& numero, const QString& separador);

// The proposed number of the new title: the instalment after the origin's,
// skipping every number already held. `formata` writes prefix + instalment as
// the database does; `ocupado` gives the number of the title holding a
// candidate, or nothing when it is free. Gives up (empty) after `limite` tries.
QString ProximoNumeroLivre(const QString& numeroOrigem, const QString& separador,
                           const std::function<QString(const QString& prefixo, qint64 parcela)>& formata,
                           const std::function<std::optional<QString>(const QString& numero)>& ocupado,
                           int limite = 1000);

// The proposed due date: today when the origin's is past, else the origin's.
QDate VencimentoProposto(const QDate& hoje, const QDate& vencimentoOrigem);

// A batch title whose account and collection kind are not homologated.
QString TextoSemHomologacao(const QString& numeroConta, qint64 especieCobranca);

// The value kind sent to the database for the dialog's option.
enum class OpcaoValor { Aberto, Atualizado };
QString TipoValor(OpcaoValor opcao);

}  // namespace korva::titulo_receber::boleto_pagina
