/*
 * Holds the statements behind the DACTE check copy and runs those that fetch the detail rows of
 * one CT-e. The functions in sql only build text: DacteConferencia() selects the main rows of a
 * key list and takes :chave, while the other four take :id_cte. DocumentosDacte, ServicosDacte and
 * VeiculosDacte run those four through Abre and turn the rows into lists, with the help of
 * DescreveDocumento, TarifaDacte and OrdenaVeiculos. Nothing is cached here, so a repeated call
 * queries the database again.
 */
#include "src/edocs/cte_impressao/SQLDacteConferencia.h"

#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace korva::edoc::cte_impressao {

namespace sql {

namespace {

// A party's columns under the prefix p (its alias in the FROM list).
QString Parte(const char* p)
{
    // With p = "rem" the first column reads "rem.nome AS rem_nome", since arg replaces every %1.
    // In the address, nullif turns blank fields into null and concat_ws skips nulls, so a missing
    // complement leaves no doubled comma.
    const QString a = QString::fromLatin1(p);
    return QStringLiteral(
               "%1.nome AS %1_nome, %1.cpf_cnpj AS %1_cnpj, %1.inscricao_estadual AS %1_ie, "
               "concat_ws(', ', nullif(trim(%1.logradouro), ''), nullif(trim(%1.numero_endereco), ''), "
               "nullif(trim(%1.complemento), ''), nullif(trim(%1.bairro), '')) AS %1_endereco, "
               "concat_ws(' - ', nullif(trim(%1.municipio), ''), nullif(trim(%1.uf), '')) AS %1_municipio, "
               "%1.cep AS %1_cep, %1.fone AS %1_fone")
        .arg(a);
}

}  // namespace

// The key list drives the result: a CT-e listed twice comes back twice, in k.ordem. The parties
// are outer joins, so a missing shipper does not lose the row, but v_cte, which supplies the
// taker, is an inner join and the CT-e must be in it.
QString DacteConferencia()
{
    // The model sits at digits 21 and 22 of the access key, after state (2), year and month (4)
    // and CNPJ (14); without a key it falls back to '57'. A null service type reads 'Normal',
    // while a null CT-e type stays null. The Parte arguments fill %1 to %6, and each must name an
    // alias of the FROM list.
    return QStringLiteral(R"SQL(
SELECT c.id_cte, c.numero_documento, c.serie, coalesce(nullif(substr(c.chave_acesso, 21, 2), ''), '57') AS modelo,
       coalesce(c.data_hora_emissao, c.data_emissao) AS data_emissao, c.chave_acesso, c.numero_protocolo,
       c.data_autorizacao, c.situacao,
       CASE c.tipo_cte WHEN 0 THEN 'Normal' WHEN 1 THEN 'Complemento de Valores' WHEN 2 THEN 'Anulação de Valores'
                       WHEN 3 THEN 'Substitutivo' END AS tipo_cte,
       CASE coalesce(c.tipo_servico, 0) WHEN 0 THEN 'Normal' WHEN 1 THEN 'Subcontratação' WHEN 2 THEN 'Redespacho'
                       WHEN 3 THEN 'Redespacho Intermediário' WHEN 4 THEN 'Serviço Vinculado a Multimodal'
                       END AS tipo_servico,
       concat_ws(' - ', to_char(c.cfop, 'FM9999'), c.natureza_operacao) AS cfop_natureza,
       concat_ws(' - ', c.municipio_inicio, c.uf_inicio) AS inicio_prestacao,
       concat_ws(' - ', c.municipio_fim, c.uf_fim) AS termino_prestacao,
       %1, %2, %3, %4, %5, %6,
       c.produto_predominante, c.valor_total_carga, c.cst_icms,
       c.base_icms AS icms_base_calculo, c.aliquota_icms AS icms_aliquota, c.reducao_base_icms AS icms_aliquota_reducao,
       c.valor_icms AS icms_valor,
       c.subst_chave_cte AS ctesub_chave, c.subst_valor AS ctesub_valor_documento,
       c.valor_receber AS valor_prestacao_serv_receber, c.valor_prestacao_servico_total AS valor_prest_servico_total,
       c.rntrc, c.data_prevista_entrega, c.ciot,
       concat_ws(' ', nullif(trim(c.observacao), ''), nullif(trim(c.observacoes_gerais), '')) AS observacao
  FROM korva.clausula_in k
  JOIN korva_fis.cte c ON c.id_cte = k.numero
  JOIN korva_fis.v_cte v ON v.id_cte = c.id_cte
  LEFT JOIN korva_ven.entidade em ON em.id_entidade = c.emitente_id_entidade
  LEFT JOIN korva_ven.entidade rem ON rem.id_entidade = c.remetente_id_entidade
  LEFT JOIN korva_ven.entidade dest ON dest.id_entidade = c.destinatario_id_entidade
  LEFT JOIN korva_ven.entidade exped ON exped.id_entidade = c.expedidor_id_entidade
  LEFT JOIN korva_ven.entidade receb ON receb.id_entidade = c.recebedor_id_entidade
  LEFT JOIN korva_ven.entidade toma ON toma.id_entidade = v.tomador_servico_id_entidade
 WHERE k.chave = :chave
 ORDER BY k.ordem)SQL")
        .arg(Parte("em"), Parte("rem"), Parte("dest"), Parte("exped"), Parte("receb"), Parte("toma"));
}

// Series 1 and number 234 give "1/234" in desc_nf; with a blank series only "234" remains, without
// the slash.
QString DocDacte()
{
    return QStringLiteral(R"SQL(
SELECT d.chave_acesso AS nfe_chave_acesso, r.cpf_cnpj AS retirada_cnpj,
       concat_ws('/', nullif(trim(d.serie), ''), nullif(trim(d.numero), '')) AS desc_nf
  FROM korva_fis.cte_documento d
  LEFT JOIN korva_ven.entidade r ON r.id_entidade = d.retirada_id_entidade
 WHERE d.id_cte = :id_cte
 ORDER BY d.id_cte_documento)SQL");
}

// A null value is read as 0, so it adds nothing to the sum made in ServicosDacte.
QString ComponentesDacte()
{
    return QStringLiteral("SELECT k.nome, coalesce(k.valor, 0) AS valor FROM korva_fis.cte_componente k "
                          "WHERE k.id_cte = :id_cte ORDER BY k.id_cte_componente");
}

QString CargasDacte()
{
    return QStringLiteral("SELECT q.codigo_unidade, coalesce(q.quantidade, 0) AS quantidade FROM korva_fis.cte_carga q "
                          "WHERE q.id_cte = :id_cte ORDER BY q.id_cte_carga");
}

QString VeiculosDacte()
{
    return QStringLiteral("SELECT v.tipo_rodado, v.placa, v.uf, v.proprietario_rntrc FROM korva_fis.cte_veiculo v "
                          "WHERE v.id_cte = :id_cte ORDER BY v.id_cte_veiculo");
}

}  // namespace sql

// Supplies the :chave of sql::DacteConferencia(). Separate keys keep the CT-e lists of the two
// layouts apart in korva.clausula_in.
int ChaveConferenciaDacte(bool manual) { return manual ? 25 : 5; }

namespace {

// Fits only statements with an :id_cte parameter. The text goes in first because the parameter is
// looked up by name, and the value must be set before Open runs the query.
void Abre(platform::db::Query& q, const QString& texto, qint64 idCte)
{
    q.SQL().SetText(texto);
    q.ParamByName(QStringLiteral("id_cte"))->SetAsInteger(idCte);
    q.Open();
}

QString Texto(platform::db::Query& q, const char* coluna) { return q.FieldByName(QString::fromLatin1(coluna))->AsString(); }

}  // namespace

QList<LinhaDocumentoDacte> DocumentosDacte(platform::db::Database& banco, qint64 idCte)
{
    platform::db::Query q(&banco);
    Abre(q, sql::DocDacte(), idCte);
    QList<LinhaDocumentoDacte> linhas;
    for (q.First(); !q.Eof(); q.Next()) {
        // Trimmed once, so the key that is described and the key stored in the row are the same
        // text.
        const QString chave = Texto(q, "nfe_chave_acesso").trimmed();
        const DocumentoDacte d = DescreveDocumento(chave);
        // The fields are filled by position, and retirada_cnpj and desc_nf are both plain texts:
        // swapping them would still compile.
        linhas << LinhaDocumentoDacte{d.descricao, d.tipo, Texto(q, "retirada_cnpj"), Texto(q, "desc_nf"), chave};
    }
    return linhas;
}

// The list ends with a TARIFA row, so it is never empty: a CT-e without components returns that
// row alone. Whoever adds up the list must leave the last row out, or the tariff is counted on top
// of the components.
QList<LinhaServicoDacte> ServicosDacte(platform::db::Database& banco, qint64 idCte)
{
    QList<LinhaServicoDacte> linhas;
    platform::Decimal total;
    platform::db::Query q(&banco);
    Abre(q, sql::ComponentesDacte(), idCte);
    for (q.First(); !q.Eof(); q.Next()) {
        linhas << LinhaServicoDacte{Texto(q, "nome"), q.FieldByName(QStringLiteral("valor"))->AsDecimal()};
        // Must follow the append, since it reads the value from the row just added. Components of
        // 100 and 50 leave 150 for TarifaDacte.
        total += linhas.last().valor;
    }
    QList<CargaCTe> cargas;
    platform::db::Query c(&banco);
    Abre(c, sql::CargasDacte(), idCte);
    for (c.First(); !c.Eof(); c.Next())
        cargas << CargaCTe{Texto(c, "codigo_unidade"), c.FieldByName(QStringLiteral("quantidade"))->AsDecimal()};
    // Comes after both loops because the tariff needs the complete component total and all the
    // cargo quantities.
    linhas << LinhaServicoDacte{QStringLiteral("TARIFA"), TarifaDacte(total, cargas)};
    return linhas;
}

QList<VeiculoDacte> VeiculosDacte(platform::db::Database& banco, qint64 idCte)
{
    platform::db::Query q(&banco);
    Abre(q, sql::VeiculosDacte(), idCte);
    QList<VeiculoDacte> veiculos;
    for (q.First(); !q.Eof(); q.Next())
        veiculos << VeiculoDacte{Texto(q, "tipo_rodado"), Texto(q, "placa"), Texto(q, "uf"),
                                 Texto(q, "proprietario_rntrc")};
    // The statement's row id order is only the starting point; the order callers see is the one
    // OrdenaVeiculos returns.
    return OrdenaVeiculos(veiculos);
}

}  // namespace korva::edoc::cte_impressao
