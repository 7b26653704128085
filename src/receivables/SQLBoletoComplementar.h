#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

// What the substitute or complementary boleto dialog reads and asks of the
// database (shared connection, values bound by name).
namespace korva::titulo_receber::boleto_complementar {

// The origin title as the dialog proposes from it.
struct TituloOrigem {
    qint64 chave = 0;
    QVariant codigoEmpresa, codigoEmpresaLocal, codigoCliente, sequencialEspecieTitulo;
    QString razaoSocialCliente, numeroTitulo;
    QString codigoEmpenho, descricaoEmpenho;
    QVariant idEspecieCobranca;
    QString descricaoEspecieCobranca;
    QVariant codigoBanco, sequencialContaCorrente, bancoCorrespondente, seqContaCorrespondente;
    QString nomeBanco, numeroConta, nomeContaCorrente, nomeBancoCorrespondente, numeroContaCorres, nomeContaCorres;
    platform::Decimal valorAberto, valorAtualizado;
    QDate dataVencimento;
};
TituloOrigem LeTituloOrigem(const QVariant& chave);

QString SeparadorParcela(const QVariant& empresa);
// Prefix and instalment as the database writes a title number.
QString FormataNumero(const QString& prefixo, qint64 parcela, const QVariant& empresa);
// The number of a title of the origin's company, customer and species
// matching `numero`; nothing when none.
std::optional<QString> NumeroOcupado(const TituloOrigem& origem, const QString& numero);

bool BancoExiste(const QVariant& banco);
QString NomeBanco(const QVariant& banco);
// The accounts numbered `numero` of the bank (and local company, when so configured).
struct Conta {
    qint64 sequencial = 0;
    QString nome;
};
std::vector<Conta> ContasDoBanco(const QString& numero, const QVariant& banco, const QVariant& empresaLocal,
                                 bool utilizaEmpresaLocal);
// Whether the account key is one of the bank's (and local company's).
bool ContaPertenceAoBanco(const QVariant& sequencialConta, const QVariant& banco, const QVariant& empresaLocal,
                          bool utilizaEmpresaLocal);
bool UtilizaEmpresaLocal();

// The ledger account's check: the refusal text, or nothing.
struct Empenho {
    bool existe = false;
    QString descricao;
    int ativo = 0, financeiro = 0;
};
Empenho LeEmpenho(const QString& codigo);
// With a unified chart of accounts: the account as one of the chart of the
// title's company (or of a company whose branch list names it); not found
// there, it does not exist.
Empenho LeContaContabil(const QString& codigo, const QVariant& empresa);
// The ledger account look-up (columns "Descrição", "Código"); with a unified
// chart only the last-level accounts of the chart of `:empresa`.
QString SQLPesquisaContaContabil(bool planoContasUnificado);
// The boleto observation of a web-service boleto (`:BANCO`,
// `:SEQUENCIAL_CONTA_CORRENTE`): the account's when it uses its own, else the bank's.
QString SQLObservacaoBoleto();
struct EspecieCobranca {
    bool existe = false;
    QString descricao, tipo;
    QVariant codigoBanco;
};
EspecieCobranca LeEspecieCobranca(const QVariant& id);

struct NovoTitulo {
    QString numero, contaContabil;
    QVariant especieCobranca, banco, contaCorrente;
    QDate vencimento;
    QString origemProcesso, tipoValor;
};
// Creates the new title in one transaction; its key.
qint64 GeraTituloComplementar(qint64 origem, const NovoTitulo& novo);
// Undoes it in one transaction.
void ExcluiTituloComplementar(qint64 origem);
// The title the origin's boleto conversion made, if any.
std::optional<qint64> TituloGerado(qint64 origem);
bool TemBoleto(qint64 titulo);

}  // namespace korva::titulo_receber::boleto_complementar
