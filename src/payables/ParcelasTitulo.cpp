#include "src/payables/ParcelasTitulo.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"

#include <QStringList>

namespace korva::titulo_pagar {

using platform::Decimal;

namespace {

[[noreturn]] void Recusa(const QString& texto, platform::ui::MsgDlgType tipo)
{
    platform::ui::MessageDlg(texto, tipo, {platform::ui::mbOK});
    platform::Abort();
}

Decimal ComoDecimal(const QVariant& valor) { return valor.isNull() ? Decimal(0) : Decimal::Parse(valor.toString()); }

QString TextoData(const QDate& data) { return data.toString(QStringLiteral("dd/MM/yyyy")); }

struct Origem {
    QString numero;
    QVariant empresa, fornecedor, especie, notaEntrada, origem;
};

Origem LeOrigem(const QVariant& chave)
{
    const auto q = sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG #6123*/ numero_titulo, codigo_empresa, codigo_fornecedor,
       sequencial_especie_titulo, sequencial_nota_entrada, origem
  FROM korva_fin.titulo_pagar
 WHERE sequencial_titulo_pagar = :chave)SQL"),
                             {{"chave", chave}});
    if (q->IsEmpty())
        throw platform::Exception(QStringLiteral("Título a pagar %1 não encontrado!").arg(chave.toString()));
    return {q->Fields(0)->AsString(), q->Fields(1)->Value(), q->Fields(2)->Value(),
            q->Fields(3)->Value(),    q->Fields(4)->Value(), q->Fields(5)->Value()};
}

// What is still missing of the source's invoice, over every stored title of it.
Decimal RestoNota(const QVariant& notaEntrada)
{
    return ComoDecimal(sql::Valor(QStringLiteral(R"SQL(SELECT /*PRG#6123*/ n.valor_total - coalesce(
         (SELECT sum(t.valor) FROM korva_fin.titulo_pagar t
           WHERE t.sequencial_nota_entrada = n.sequencial_nota_entrada), 0)
  FROM korva_mat.nota_entrada n
 WHERE n.sequencial_nota_entrada = :nota)SQL"),
                                  {{"nota", notaEntrada}}));
}

bool NumeroUsado(const Origem& origem, const QString& numero)
{
    return sql::Existe(QStringLiteral(R"SQL(SELECT 1
  FROM korva_fin.titulo_pagar
 WHERE numero_titulo = :numero AND codigo_empresa = :empresa
   AND sequencial_especie_titulo = :especie AND codigo_fornecedor = :fornecedor)SQL"),
                       {{"numero", numero},
                        {"empresa", origem.empresa},
                        {"especie", origem.especie},
                        {"fornecedor", origem.fornecedor}});
}

struct NovoTitulo {
    QVariant chave;
    QString numero;
    QDate vencimento;
    Decimal valor;
    QString origem;
};

void InsereTitulo(const PedidoParcelas& pedido, const NovoTitulo& novo)
{
    const bool localProprio = pedido.previsao;
    sql::Executa(QStringLiteral(R"SQL(INSERT /*PRG#6123*/ INTO korva_fin.titulo_pagar (
       sequencial_titulo_pagar, numero_titulo, data_vencimento_original, data_vencimento, valor, origem,
       codigo_usuario, usuario_criacao, data_emissao, codigo_empresa_local,
       codigo_empenho, codigo_fornecedor, multa, mora_diaria, desconto, tipo_desconto, data_desconto,
       sequencial_especie_titulo, abatimento, despesas, codigo_empresa, codigo_indice, numero_titulo_banco,
       codigo_objeto_custo, codigo_banco, desconto_diario, sequencial_nota_entrada, juros_multa, juros_mora,
       id_contrato, valor_juros, observacao, modalidade_pagamento, campo_livre, codigo_agencia_fornecedor,
       digito_agencia_fornecedor, codigo_banco_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor,
       tipo_documento, finalidade_doc, tipo_conta, instrucao, carteira, fator_vencimento, digito_codigo_barra,
       nosso_numero)
SELECT :chave, :numero, to_date(:vencimento, 'DD/MM/YYYY'), to_date(:vencimento, 'DD/MM/YYYY'), :valor, :origem,
       :codigo_usuario, korva.usuario(),
       CASE WHEN :local_proprio = 1 THEN to_date(:emissao, 'DD/MM/YYYY') ELSE data_emissao END,
       CASE WHEN :local_proprio = 1 THEN CAST(:empresa_local AS numeric) ELSE codigo_empresa_local END,
       codigo_empenho, codigo_fornecedor, multa, mora_diaria, desconto, tipo_desconto, data_desconto,
       sequencial_especie_titulo, abatimento, despesas, codigo_empresa, codigo_indice, numero_titulo_banco,
       codigo_objeto_custo, codigo_banco, desconto_diario, sequencial_nota_entrada, juros_multa, juros_mora,
       id_contrato, valor_juros, observacao, modalidade_pagamento, campo_livre, codigo_agencia_fornecedor,
       digito_agencia_fornecedor, codigo_banco_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor,
       tipo_documento, finalidade_doc, tipo_conta, instrucao, carteira, fator_vencimento, digito_codigo_barra,
       nosso_numero
  FROM korva_fin.titulo_pagar
 WHERE sequencial_titulo_pagar = :origem_chave)SQL"),
                 {{"chave", novo.chave},
                  {"numero", novo.numero},
                  {"vencimento", TextoData(novo.vencimento)},
                  {"valor", novo.valor.ToString()},
                  {"origem", novo.origem},
                  {"codigo_usuario", RetornaCodigoUsuario()},
                  {"local_proprio", localProprio ? 1 : 0},
                  {"emissao", localProprio ? TextoData(pedido.emissao) : QString()},
                  {"empresa_local", localProprio ? pedido.empresaLocal : QVariant()},
                  {"origem_chave", pedido.sequencialOrigem}});
}

// The source's cost rows copied to the new title, the difference to its
// value going to the largest row, so the smallest rows never turn negative
// first; nothing when the new title has rows already.
void CopiaCustoParcela(const Decimal& total, const QVariant& novaChave, const QVariant& chaveOrigem)
{
    sql::Executa(QStringLiteral(R"SQL(INSERT /*PRG#6123*/ INTO korva_fin.custo_titulo_pagar (
       id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_objeto_custo, codigo_empenho, origem,
       id_historico, valor)
SELECT nextval('korva_fin.sq_custo_titulo_pagar'), :nova, c.codigo_objeto_custo, c.codigo_empenho, c.origem,
       c.id_historico, c.valor + CASE WHEN c.ordem = 1 THEN CAST(:total AS numeric) - c.soma ELSE 0 END
  FROM (SELECT r.*, row_number() OVER (ORDER BY r.valor DESC, r.id_custo_titulo_pagar) AS ordem,
               sum(r.valor) OVER () AS soma
          FROM korva_fin.custo_titulo_pagar r
         WHERE r.sequencial_titulo_pagar = :origem) c
 WHERE NOT EXISTS (SELECT 1 FROM korva_fin.custo_titulo_pagar n WHERE n.sequencial_titulo_pagar = :nova)
 ORDER BY c.ordem)SQL"),
                 {{"nova", novaChave}, {"total", total.ToString()}, {"origem", chaveOrigem}});
}

}  // namespace

QString NumeroParcela(const QString& numeroOrigem, int i, bool contrato)
{
    const QStringList partes = QString(numeroOrigem).replace(QLatin1Char('/'), QLatin1Char('-')).split(QLatin1Char('-'));
    QString prefixo, parcela, sufixo;
    bool temSufixo = false;
    if (partes.size() == 1) {
        parcela = partes[0];
    } else {
        prefixo = partes[0];
        parcela = partes[1];
        if (partes.size() > 2) {
            temSufixo = true;
            sufixo = partes.mid(2).join(QLatin1Char('-'));
        }
    }
    if (parcela.isEmpty())
        parcela = QStringLiteral("1");
    bool inteiro = false;
    qint64 n = parcela.toLongLong(&inteiro) + 1;
    if (!inteiro)
        n = contrato ? 2 : 1;
    n += i - 1;
    QString numero = prefixo + QLatin1Char('-') + QString::number(n);
    if (temSufixo)
        numero += QLatin1Char('/') + sufixo;
    return numero;
}

QDate VencimentoParcela(PrazoParcelas prazo, const QDate& base, int i, int dias)
{
    switch (prazo) {
    case PrazoParcelas::ProjecaoDias:
        return base.addDays(qint64(i) * dias);
    case PrazoParcelas::DiaFixo: {
        // The server's month arithmetic: the last day of a month stays the last day.
        const QVariant data = sql::Valor(QStringLiteral("SELECT TO_CHAR(ADD_MONTHS(to_date(:data, 'DD/MM/YYYY'), "
                                                        "CAST(:parcela AS integer)), 'DD/MM/YYYY')"),
                                         {{"data", TextoData(base)}, {"parcela", i}});
        return QDate::fromString(data.toString(), QStringLiteral("dd/MM/yyyy"));
    }
    case PrazoParcelas::DataFixa:
        break;
    }
    return base;
}

int QuantidadeContrato(const Decimal& valorContrato, const Decimal& valor)
{
    if (valor.IsZero())
        return 0;
    return int(valorContrato.Divide(valor, 0, platform::Rounding::HalfAwayFromZero).ToDouble());
}

void GeraParcelas(const PedidoParcelas& pedido, const std::function<void()>& verificaRateio,
                  ResultadoParcelas& resultado)
{
    const Origem origem = LeOrigem(pedido.sequencialOrigem);
    const Decimal diferencaContrato = pedido.valorContrato - pedido.valor * Decimal(pedido.quantidade);
    const int quantidade = pedido.contrato ? pedido.quantidade - 1 : pedido.quantidade;
    try {
        for (int i = 1; i <= quantidade; ++i) {
            NovoTitulo novo;
            novo.vencimento = VencimentoParcela(pedido.prazo, pedido.dataBase, i, pedido.dias);
            novo.origem = pedido.previsao ? QStringLiteral("P") : origem.origem.toString();
            verificaRateio();
            if (pedido.previsao) {
                if (pedido.empresaLocal.toString().trimmed().isEmpty())
                    Recusa(QStringLiteral("É necessário informar a Empresa Local!  "), platform::ui::mtError);
                if (pedido.emissao.isNull())
                    Recusa(QStringLiteral("É necessário informar data de Emissão!  "), platform::ui::mtError);
            }

            // The title and its cost rows commit together, or neither does.
            platform::db::Transaction transacao(BancoCompartilhado());
            novo.chave = QVariant(RetornaSequencial(QStringLiteral("KORVA_FIN.SQ_TITULO_PAGAR")));
            novo.valor = pedido.valor;
            if (!pedido.previsao) {
                if (!pedido.contrato && i == pedido.quantidade && !origem.notaEntrada.isNull()) {
                    const Decimal resto = RestoNota(origem.notaEntrada);
                    if (resto > Decimal(0)) {
                        novo.valor = resto;
                        resultado.restoNota = resto;
                    }
                } else if (pedido.contrato && i == quantidade) {
                    novo.valor = pedido.valor + diferencaContrato;
                }
            }
            novo.numero = NumeroParcela(origem.numero, i, pedido.contrato);
            if (NumeroUsado(origem, novo.numero))
                Recusa(QStringLiteral("Operação não permitida! Já existe um título a pagar com este mesmo número, "
                                      "fornecedor, espécie e empresa!"),
                       platform::ui::mtWarning);
            InsereTitulo(pedido, novo);
            CopiaCustoParcela(novo.valor, novo.chave, pedido.sequencialOrigem);
            transacao.Commit();
            resultado.ultimaChave = novo.chave.toLongLong();
        }
    } catch (const platform::EAbort&) {
        throw;
    } catch (...) {
        resultado.ultimaChave = 0;
        throw;
    }
}

}  // namespace korva::titulo_pagar
