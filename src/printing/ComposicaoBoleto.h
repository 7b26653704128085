#pragma once

#include "src/printing/ConsultasBoleto.h"
#include "src/printing/SubstituicoesObservacao.h"
#include "src/printing/boleto/TituloBoleto.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace platform::db {
class DataSet;
class Field;
}

// One row of the boleto title query turned into a boleto: payee, payer,
// guarantor, account, portfolio, values, dates and instruction lines, with
// the rules per bank. Every title starts from the boleto's design values.
namespace korva::impressao {

// The current row of the title query, by column name (any case).
class LinhaBoleto {
public:
    virtual ~LinhaBoleto() = default;
    virtual bool Nulo(const QString& coluna) const = 0;
    virtual QString Texto(const QString& coluna) const = 0;
    // A null reads as 0; a text that is no number raises.
    virtual platform::Decimal Numero(const QString& coluna) const = 0;
    virtual QDate Data(const QString& coluna) const = 0;
    // A null reads as 0; a fraction is rounded half away from zero.
    virtual int Inteiro(const QString& coluna) const;
};

// Each column is looked up by name once and then by its place, found by the
// text's storage (the composition names columns by literals) and checked
// against its name, so another text or a query opened again on other columns
// still reads right.
class LinhaDataSet : public LinhaBoleto {
public:
    explicit LinhaDataSet(const platform::db::DataSet& dados) : dados_(dados) {}
    bool Nulo(const QString& coluna) const override;
    QString Texto(const QString& coluna) const override;
    platform::Decimal Numero(const QString& coluna) const override;
    QDate Data(const QString& coluna) const override;
    int Inteiro(const QString& coluna) const override;

private:
    const platform::db::Field* Campo(const QString& coluna) const;
    const platform::db::DataSet& dados_;
    mutable QHash<const QChar*, int> posicoes_;
};

// Columns absent from the map are null.
class LinhaMapa : public LinhaBoleto {
public:
    explicit LinhaMapa(QVariantMap valores);
    bool Nulo(const QString& coluna) const override;
    QString Texto(const QString& coluna) const override;
    platform::Decimal Numero(const QString& coluna) const override;
    QDate Data(const QString& coluna) const override;

private:
    QVariantMap valores_;
};

// What the run has in place for the title being composed.
struct ContextoTitulo {
    QString nossoNumero;
    QString codigoBanco;
    QString bancoCorrespondente;  // empty when none
    int opcaoValor = 0;
    QDateTime agora;
    AgenciaBoleto agencia;
    ObservacaoBanco observacao;
    // The laser print's composition: its payee code and agreement, its fixed
    // lines, no homologation texts and nothing to store.
    bool laser = false;
};

struct BoletoComposto {
    boleto::TituloBoleto titulo;
    bool temObservacao = false;
    QString observacaoSubstituida;
    int observacaoValorAbatimento = 0, observacaoDiasProtesto = 0;
    QString localPagamento70;
    QStringList linhasInstrucao;  // eight, at most 70 characters each
    QString V_DadosAgenciaBoleto, V_PostoAgencia, V_ObservacaoBoleto;
};

// The title row's values the observation's placeholders take.
ValoresObservacao ValoresObservacaoDaLinha(const LinhaBoleto& linha, int gerarObsPadraoVariaveis, int opcaoValor);

BoletoComposto ComporBoleto(const LinhaBoleto& linha, const ParametrosBoleto& parametros, const ContextoTitulo& contexto,
                            FonteObservacao& fonte = FonteObservacaoBanco());

// The laser print's agreement of bank 1: the first 7 characters of a
// nosso número of 17, the first 6 of one of 11 that does not begin with the
// account's agreement, else the account's agreement.
QString ConvenioLaserBrasil(const QString& nossoNumero, const QString& convenioConta);

// The guarantor's document: its digits as a number of at least 14 digits, or
// fifteen zeros when it has none.
QString FormataDocumentoAvalista(const QString& texto);

}  // namespace korva::impressao
