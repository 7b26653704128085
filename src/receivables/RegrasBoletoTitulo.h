#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

// The rules of a title's boleto issue and of the list's batch run, without a
// window: the refusals of the choices, the base date of the updated value,
// the road by the account's remittance type and the batch's texts.
namespace korva::titulo_receber::boleto {

inline const QString kSemDataBase = QStringLiteral("ATENÇÃO: É necessário informar a Data Base. Por favor verifique.");
inline const QString kJustificativaCurta =
    QStringLiteral("ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.");
// The send button's own wording, kept as the users know it.
inline const QString kJustificativaCurtaEnvio =
    QStringLiteral("ATENÇÃO: Ajustificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.");
inline const QString kBaseAntesVencimento = QStringLiteral("A Data Base não pode ser menor que a data de vencimento!");
inline const QString kBaseAntesHoje = QStringLiteral("A Data Base não pode ser menor que a data corrente!");
inline const QString kNotificacaoGerada = QStringLiteral("Notificação de Envio de E-mail gerado com sucesso!");
inline const QString kNotificacaoRecusada = QStringLiteral(
    "Não foi possível gerar a notificação. Verifique se o email do destinatário para o tipo Financeiro está preenchido!");
inline const QString kFalhaNotificacao = QStringLiteral("Falha ao gerar Notificação de Envio de E-mail.");

inline const QString kNenhumSelecionado = QStringLiteral("Nenhum título foi selecionado.");
inline const QString kSomenteCobranca =
    QStringLiteral("Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!");
inline const QString kTituloLiquidado = QStringLiteral("Não é permitido gerar boleto de títulos liquidados!");

enum OpcaoValor { ValorOriginal = 0, ValorEmAberto = 1, ValorAtualizado = 2 };

// The refusal of a base date and justification before a boleto is made
// (empty when they pass). The send button words the justification its way.
QString RecusaEscolhas(const QDate& dataBase, const QString& justificativa, bool envio = false);

// The base date of the updated value: the first due date when it is today or
// later, else today.
QDate DataBaseValorAtualizado(const QDate& hoje, const QDate& vencimentoOriginal);

// The refusal of the base date of the updated value (empty when it passes).
QString RecusaDataBase(int opcao, const QDate& hoje, const QDate& vencimentoOriginal, const QDate& dataBase);

// "PM" and "PA" go through the boleto web service; every other type through
// the boleto component.
bool PeloServicoWeb(const QString& tipoRemessa);

// A title still without its bank number (null or ".") gets one first.
bool PrecisaNossoNumero(const QVariant& numeroTituloBanco);

// "Confirma a geração do[s] boleto[s] do[s] Título[s] selecionado[s]?"
QString TextoConfirmacaoLote(int selecionados);

// What the batch run tells at its end about the ticked titles it could not
// serve: each title's number and why, one line each (the messages its
// "Gerado" cell keeps); empty when every title was served.
struct TituloNaoAtendido {
    QString numero;
    QString motivo;
};
QString AvisoTitulosNaoAtendidos(const QList<TituloNaoAtendido>& titulos);

}  // namespace korva::titulo_receber::boleto
