#include "src/invoice_entry/ItensNotaEntrada.h"

#include "platform/core/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/invoice_entry/TotaisNotaEntrada.h"
#include "src/invoice_entry/TributacaoNotaEntrada.h"
#include "src/records/invoice/RegistroItemEntrada.h"
#include "src/records/payables/TituloPagar.h"

#include <vector>

namespace korva::nota_entrada {

using platform::db::DataSet;
using namespace platform::ui;

namespace {

constexpr int kPaisNota = 55;
constexpr int kPaisImpostoContido = 5860;

const char* const kZeradosNovoItem[] = {
    "VALOR_UNITARIO_ITEM", "PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM", "VALOR_MERCADORIA", "APLICACAO_DIRETA",
    "VALOR_BASE_CIAP_BEM", "VALOR_ORIGINAL_CIAP_BEM", "GERAR_CIAP_BEM", "BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST",
    "ALIQUOTA_REDUCAO_ICMS_ST", "VALOR_ICMS_ST", "DESPESAS_ACESSORIAS", "TRIBUTACAO_ALTERADA_MANUAL",
    "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE", "BASE_CALCULO_PIS",
    "BASE_CALCULO_COFINS", "VALOR_ISS", "ALIQUOTA_ISS", "BASE_CALCULO_ISS", "BASE_CALCULO_IMPORTACAO",
    "VALOR_IMPOSTO_IMPORTACAO", "DESPESAS_ADUANEIRAS", "IOF", "DESTACA_IPI_BASE_CALCULO_ICMS", "DESCONTO_NOTA",
    "VALOR_ICMS_ST_RETIDO", "IMPRIME_OBS_LIVROS", "NAO_CONSIDERA_DESCONTO", "BASE_DIFERENCIAL_ALIQUOTA",
    "ICMS_DIFERIDO", "VALOR_ICMS_DESTACADO_NFE", "VALOR_DIFERENCIAL_ALIQUOTA",
};

// Columns of the full item form that the dataset may not carry.
void Define(DataSet& d, const char* campo, const QVariant& valor)
{
    if (auto* f = d.FindField(campo))
        f->SetValue(valor);
}

bool SemValor(const QVariant& v) { return !v.isValid() || v.isNull(); }

}  // namespace

void PadroesNovoItem(DataSet& item, const ContextoItens& c, itens_entrada::FormularioItemEntrada& formulario)
{
    const auto categoria = korva::sql::Abre(QStringLiteral(R"SQL(SELECT CREDITA_ICMS, CREDITA_IPI, CREDITA_DIFERENCIAL_ALIQUOTA
  FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA)SQL"),
                                        {{"CATEGORIA", c.sequencialCategoria}});
    if (categoria->IsEmpty()) {
        Define(item, "CREDITA_ICMS", 1);
        Define(item, "CREDITA_IPI", 0);
    } else {
        Define(item, "CREDITA_ICMS", categoria->FieldByName("CREDITA_ICMS")->Value());
        Define(item, "CREDITA_IPI", categoria->FieldByName("CREDITA_IPI")->Value());
    }
    Define(item, "CREDITA_PIS", 0);
    Define(item, "CREDITA_COFINS", 0);
    Define(item, "SEQUENCIAL_NOTA_ENTRADA", c.sequencialNotaEntrada);
    Define(item, "SEQUENCIAL_ITEM_ENTRADA", korva::RetornaSequencial(QStringLiteral("korva_mat.sq_item_entrada")));
    for (const char* campo : kZeradosNovoItem)
        Define(item, campo, 0);
    for (const char* campo : {"LIBERADO_VALOR_ICMS_NFE1", "LIBERADO_VALOR_IPI_NFE1", "LIBERADO_VALOR_PIS_NFE1",
                              "LIBERADO_VALOR_COFINS_NFE1", "LIBERADO_VALOR_ISS1"})
        Define(item, campo, 0);
    Define(item, "CREDITA_DIFERENCIAL_ALIQUOTA",
           categoria->IsEmpty() ? QVariant() : categoria->FieldByName("CREDITA_DIFERENCIAL_ALIQUOTA")->Value());
    const bool paisImpostoContido = c.codigoPaisEmpresa.toInt() == kPaisImpostoContido;
    if (c.codigoPaisNota.toInt() != kPaisNota && !paisImpostoContido)
        Define(item, "SITUACAO_TRIBUTARIA_IPI", QStringLiteral("003"));
    if (c.importacao == 1)
        Define(item, "TIPO_DI", 0);

    const auto ultimo = korva::sql::Abre(QStringLiteral(R"SQL(SELECT CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA
  FROM KORVA_MAT.ITEM_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY SEQUENCIAL_ITEM_ENTRADA DESC
 LIMIT 1)SQL"),
                                     {{"SEQUENCIAL_NOTA_ENTRADA", c.sequencialNotaEntrada}});
    if (!ultimo->IsEmpty()) {
        const QVariant natureza = ultimo->FieldByName("CODIGO_NATUREZA_OPERACAO")->Value();
        if (!SemValor(natureza)) {
            Define(item, "CODIGO_NATUREZA_OPERACAO", natureza);
            formulario.NaturezaOperacaoAlterada();
        }
        const QVariant cst = ultimo->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->Value();
        if (!SemValor(cst))
            Define(item, "CODIGO_SITUACAO_TRIBUTARIA", cst);
    }
    Define(item, "SITUACAO_TRIBUTARIA_PIS", QStringLiteral("70"));
    Define(item, "SITUACAO_TRIBUTARIA_COFINS", QStringLiteral("70"));
    if (paisImpostoContido)
        Define(item, "SITUACAO_TRIBUTARIA_IPI", QStringLiteral("003"));
}

void PadroesItemEditado(DataSet& item, const ContextoItens& c)
{
    if (c.codigoPaisNota.toInt() != kPaisNota && c.codigoPaisEmpresa.toInt() != kPaisImpostoContido
        && item.FieldByName("SITUACAO_TRIBUTARIA_IPI")->IsNull())
        item.FieldByName("SITUACAO_TRIBUTARIA_IPI")->SetAsString(QStringLiteral("003"));
}

namespace {

// The data fields of the current row, to put back after a failed save.
std::vector<QVariant> ValoresDaLinha(const DataSet& linha)
{
    std::vector<QVariant> valores;
    for (int i = 0; i < linha.FieldCount(); ++i)
        valores.push_back(linha.Fields(i)->Kind() == platform::db::FieldKind::Data ? linha.Fields(i)->Value() : QVariant());
    return valores;
}

void DevolveLinha(DataSet& linha, const std::vector<QVariant>& valores)
{
    try {
        for (int i = 0; i < linha.FieldCount() && i < int(valores.size()); ++i) {
            platform::db::Field* campo = linha.Fields(i);
            if (campo->Kind() != platform::db::FieldKind::Data || campo->Value() == valores[i])
                continue;
            if (linha.State() != platform::db::DataSetState::Edit && linha.State() != platform::db::DataSetState::Insert)
                linha.Edit();
            if (valores[i].isNull() || !valores[i].isValid())
                campo->Clear();
            else
                campo->SetValue(valores[i]);
        }
    } catch (...) {
        // The save's own error is what the clerk must see.
    }
}

}  // namespace

bool AposGravarItem(DataSet& itens, DataSet& cabecalho, const ContextoItens& c,
                    itens_entrada::FormularioItemEntrada& formulario, const AcoesItens& acoes)
{
    const auto* selecionado = itens.FindField("SELECIONADO");
    if (selecionado && selecionado->Value() != selecionado->OldValue())
        return false;
    if (itens.FieldByName("CODIGO_MATERIAL")->IsNull() || itens.FieldByName("VALOR_UNITARIO_ITEM")->AsDecimal() <= 0
        || itens.FieldByName("VALOR_MERCADORIA")->AsDecimal() <= 0)
        return false;
    // A failure anywhere rolls the save back: the header shown goes back to
    // what it was, and the item to its edit, so the window shows what is
    // stored and a retry writes the item once.
    const std::vector<QVariant> cabecalhoAntes = ValoresDaLinha(cabecalho);
    try {
        platform::db::Transaction transacao(BancoCompartilhado());
        itens.ApplyUpdates();
        if (c.descontoCabecalhoTravado)
            formulario.ConfigurarCampoDesconto(0, platform::Decimal(), QStringLiteral("S"));
        AplicaSomasItens(cabecalho, SomaItens(c.sequencialNotaEntrada));
        AplicaValorTotal(cabecalho, c.importacaoCat108);
        if (acoes.GravaCabecalho)
            acoes.GravaCabecalho(cabecalho);
        GeraTributacao(c.sequencialNotaEntrada);
        transacao.Commit();
    } catch (...) {
        DevolveLinha(cabecalho, cabecalhoAntes);
        try {
            if (itens.State() == platform::db::DataSetState::Browse)
                itens.Edit();
        } catch (...) {
        }
        throw;
    }
    itens.CommitUpdates();
    return true;
}

void MarcaItens(DataSet& itens, int Valor, bool& vSelecao)
{
    itens.DisableControls();
    const int registro = itens.RecNo();
    try {
        for (itens.First(); !itens.Eof(); itens.Next()) {
            itens.Edit();
            itens.FieldByName("SELECIONADO")->SetAsInteger(Valor);
            vSelecao = true;
            itens.Post();
        }
    } catch (...) {
        itens.SetRecNo(registro);
        itens.EnableControls();
        vSelecao = false;
        throw;
    }
    itens.SetRecNo(registro);
    itens.EnableControls();
    vSelecao = false;
}

void AlternaMarcaItem(DataSet& itens, bool& vSelecao)
{
    itens.Edit();
    vSelecao = true;
    auto* marca = itens.FieldByName("SELECIONADO");
    marca->SetAsInteger(marca->AsInteger() == 1 ? 0 : 1);
    try {
        itens.Post();
    } catch (...) {
        vSelecao = false;
        itens.Cancel();
        throw;
    }
    vSelecao = false;
}

bool ExcluiItensSelecionados(DataSet& itens, const ContextoItens& c, itens_entrada::FormularioItemEntrada& formulario)
{
    if (itens.IsEmpty())
        return false;
    struct Marcado {
        QVariant chave;
        QVariant material;
        platform::Decimal descontoItem;
    };
    std::vector<Marcado> marcados;
    const int registro = itens.RecNo();
    for (itens.First(); !itens.Eof(); itens.Next())
        if (itens.FieldByName("SELECIONADO")->AsInteger() == 1)
            marcados.push_back({itens.FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value(),
                                itens.FieldByName("CODIGO_MATERIAL")->Value(),
                                itens.FieldByName("VALOR_DESCONTO_ITEM")->AsDecimal()});
    itens.SetRecNo(registro);

    if (c.importada == 1 && static_cast<int>(marcados.size()) != itens.RecordCount()) {
        MessageDlg(QStringLiteral("Atenção! \nSelecione Todos os itens para realizar a exclusão.\nNão é permitido "
                                  "excluir itens individuais quando a Nota Fiscal for importada por XML"),
                   mtWarning, {mbOK});
        platform::Abort();
    }
    if (marcados.empty()) {
        MessageDlg(QStringLiteral("Não há ítens selecionados!"), mtInformation, {mbOK});
        return false;
    }
    if (MessageDlg(QStringLiteral("Deseja excluir todos os registros selecionados?"), mtConfirmation, mbYesNo) != mrYes)
        return false;

    // Every question before anything is removed: a No leaves all as it was.
    for (const Marcado& m : marcados) {
        const bool etiquetas = korva::sql::Valor(QStringLiteral(R"SQL(SELECT 1 FROM KORVA_MAT.LOTE_VALIDADE
 WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA AND ETIQUETA_IMPRESSA = 1 LIMIT 1)SQL"),
                                             {{"SEQUENCIAL_ITEM_ENTRADA", m.chave}})
                                   .isValid();
        if (etiquetas
            && MessageDlg(QStringLiteral("Atenção!Existem etiquetas impressas para o lote de validade!Se confirmar a "
                                         "exclusão as etiquetas deverão ser substituídas!Deseja continuar?"),
                          mtConfirmation, mbYesNo)
                   != mrYes)
            platform::Abort();
        const bool ajuste = korva::sql::Valor(QStringLiteral(R"SQL(SELECT 1 FROM KORVA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE
 WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL AND SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA LIMIT 1)SQL"),
                                          {{"CODIGO_MATERIAL", m.material},
                                           {"SEQUENCIAL_NOTA_ENTRADA", c.sequencialNotaEntrada}})
                                .isValid();
        if (ajuste
            && MessageDlg(QStringLiteral("Atenção! Este item possui ajuste de recepção física, e caso seja excluído o "
                                         "ajuste será excluído também. Deseja Continuar?"),
                          mtConfirmation, mbYesNo)
                   != mrYes)
            platform::Abort();
    }

    platform::db::Transaction transacao(BancoCompartilhado());
    for (const Marcado& m : marcados) {
        for (const char* tabela : {"KORVA_MAT.ITEM_ENTRADA_ADICAO", "KORVA_MAT.ITEM_ENTRADA_BEM", "KORVA_FIS.LOCALIZACAO_BEM"})
            korva::sql::Executa(QStringLiteral("DELETE FROM %1 WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA")
                               .arg(QLatin1String(tabela)),
                           {{"SEQUENCIAL_ITEM_ENTRADA", m.chave}});
        formulario.ExcluirCiapItem(m.chave);
        if (c.descontoCabecalhoTravado)
            formulario.ConfigurarCampoDesconto(0, -m.descontoItem, QStringLiteral("S"));
        registros::ExcluiItemEntrada(transacao, registros::InteiroDe(m.chave).value_or(0));
    }
    if (static_cast<int>(marcados.size()) == itens.RecordCount())
        ExcluiTitulosDifal(c.codigoEmpresa, c.sequencialNotaEntrada);
    transacao.Commit();
    return true;
}

void ExcluiTitulosDifal(const QVariant& CodigoEmpresa, const QVariant& SequencialNotaEntrada)
{
    const int gera = korva::sql::Valor(QStringLiteral(R"SQL(SELECT NVL(GERAR_TITULO_PAGAR_DIFAL, 0)
  FROM KORVA_MAT.PARAMETRO_MATERIAIS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)SQL"),
                                   {{"CODIGO_EMPRESA", CodigoEmpresa}})
                         .toInt();
    if (gera != 1)
        return;
    platform::db::Transaction transacao(BancoCompartilhado());
    korva::registros::pagar::ExcluiTitulosDifalDaNota(transacao, SequencialNotaEntrada.toLongLong());
    transacao.Commit();
}

bool DataEntradaBloqueada(const QVariant& DataSistemaCusto, const QVariant& DataEntrada)
{
    return !SemValor(DataSistemaCusto) && !SemValor(DataEntrada) && DataSistemaCusto.toDate() > DataEntrada.toDate();
}

bool ExistemItensCompostos(const QVariant& SequencialNotaEntrada)
{
    return korva::sql::Valor(QStringLiteral(R"SQL(SELECT 1
  FROM KORVA_MAT.ITEM_ENTRADA I
  JOIN KORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = I.CODIGO_MATERIAL
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND (P.ROMANEIO_COMPOSICAO = 1
        OR (P.ROMANEIO_COMPOSICAO = 0
            AND EXISTS (SELECT 1 FROM KORVA_VEN.COMPOSICAO C WHERE C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)))
 LIMIT 1)SQL"),
                         {{"SEQUENCIAL_NOTA_ENTRADA", SequencialNotaEntrada}})
        .isValid();
}

bool RecalculaCustoUnitario(const DataSet& item)
{
    const auto ipi = korva::sql::Abre(QStringLiteral(R"SQL(SELECT CODIGO_TIPO_TRIBUTACAO
  FROM KORVA_FIS.SITUACAO_TRIBUTARIA_IPI
 WHERE CODIGO_SITUACAO_IPI = :CODIGO_SITUACAO_IPI)SQL"),
                                  {{"CODIGO_SITUACAO_IPI", item.FieldByName("SITUACAO_TRIBUTARIA_IPI")->Value()}});
    if (ipi->IsEmpty() || ipi->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger() == 1)
        return true;
    const auto icms = korva::sql::Abre(QStringLiteral(R"SQL(SELECT CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA
  FROM KORVA_FIS.SITUACAO_TRIBUTARIA
 WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA)SQL"),
                                   {{"CODIGO_SITUACAO_TRIBUTARIA",
                                     item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->Value()}});
    if (icms->IsEmpty() || icms->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger() == 1
        || icms->FieldByName("SUBSTITUICAO_TRIBUTARIA")->AsInteger() == 1)
        return true;
    const auto pis = korva::sql::Abre(QStringLiteral(R"SQL(SELECT CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO
  FROM KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS
 WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA)SQL"),
                                  {{"CODIGO_SITUACAO_TRIBUTARIA", item.FieldByName("SITUACAO_TRIBUTARIA_PIS")->Value()}});
    return pis->IsEmpty()
           || (pis->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger() == 1
               && pis->FieldByName("TRIBUTADO_ALIQUOTA_ZERO")->AsInteger() != 1);
}

}  // namespace korva::nota_entrada
