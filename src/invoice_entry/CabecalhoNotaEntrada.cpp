#include "src/invoice_entry/CabecalhoNotaEntrada.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/invoice_entry/ConsultaBanco.h"
#include "src/invoice_entry/SQLNotaEntrada.h"
#include "src/invoice_entry/ValidacaoCabecalho.h"

namespace korva::nota_entrada {

using platform::db::DataSet;
using platform::db::DataSetState;

bool NotaImportadaXML = false;

TCabecalhoNotaEntrada::TCabecalhoNotaEntrada(platform::db::Query& Q_Nota_Entrada, const ContextoLista& Lista)
    : Q_Nota_Entrada(Q_Nota_Entrada), lista_(Lista)
{
    Upd_Nota_Entrada.InsertSQL.SetText(SQLInsereNotaEntrada());
    Upd_Nota_Entrada.ModifySQL.SetText(SQLAlteraNotaEntrada());
    Upd_Nota_Entrada.DeleteSQL.SetText(SQLExcluiNotaEntrada());
    Q_Nota_Entrada.UpdateObject = &Upd_Nota_Entrada;
    Q_Nota_Entrada.SetCachedUpdates(true);
    Q_Nota_Entrada.AfterInsert = [this](DataSet& d) { Q_Nota_EntradaAfterInsert(d); };
    Q_Nota_Entrada.BeforePost = [this](DataSet& d) { Q_Nota_EntradaBeforePost(d); };
    Q_Nota_Entrada.AfterPost = [this](DataSet& d) { Q_Nota_EntradaAfterPost(d); };
    Q_Nota_Entrada.BeforeDelete = [this](DataSet& d) { Q_Nota_EntradaBeforeDelete(d); };
}

TCabecalhoNotaEntrada::~TCabecalhoNotaEntrada()
{
    if (Q_Nota_Entrada.UpdateObject == &Upd_Nota_Entrada)
        Q_Nota_Entrada.UpdateObject = nullptr;
    Q_Nota_Entrada.AfterInsert = nullptr;
    Q_Nota_Entrada.BeforePost = nullptr;
    Q_Nota_Entrada.AfterPost = nullptr;
    Q_Nota_Entrada.BeforeDelete = nullptr;
}

void TCabecalhoNotaEntrada::SetDetalhe(DetalheCabecalho* Detalhe) { detalhe_ = Detalhe; }

DetalheCabecalho& TCabecalhoNotaEntrada::Detalhe() const
{
    return detalhe_ ? *detalhe_ : semDetalhe_;
}

void TCabecalhoNotaEntrada::Q_Nota_EntradaAfterInsert(DataSet& N)
{
    auto campo = [&N](const char* nome) { return N.FieldByName(QLatin1String(nome)); };
    campo("TIPO_FRETE")->SetAsString(QStringLiteral("C"));
    campo("SEQUENCIAL_NOTA_ENTRADA")->SetAsInteger(qint64(RetornaSequencial(QStringLiteral("KORVA_MAT.SQ_NOTA_ENTRADA"))));

    QVariant empresa = lista_.EmpresaSelecionada();
    if (!empresa.isValid() || empresa.toDouble() == 0)
        empresa = RetornaEmpresa();
    campo("CODIGO_EMPRESA")->SetValue(empresa);

    const auto dadosEmpresa = AbreConsulta(
        QStringLiteral("SELECT E.RAZAO_SOCIAL, E.UF, P.CODIGO_PAIS\n"
                       "  FROM KORVA_FIS.EMPRESA E\n"
                       "  JOIN KORVA_FIS.PAIS P ON P.CODIGO_PAIS = E.CODIGO_PAIS\n"
                       " WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        {{"CODIGO_EMPRESA", empresa}});
    if (!dadosEmpresa->IsEmpty()) {
        campo("RAZAO_SOCIAL_EMPRESA")->SetValue(dadosEmpresa->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->Value());
        campo("UF_EMPRESA")->SetValue(dadosEmpresa->FieldByName(QStringLiteral("UF"))->Value());
        const QVariant pais = dadosEmpresa->FieldByName(QStringLiteral("CODIGO_PAIS"))->Value();
        campo("CODIGO_PAIS")->SetValue(pais);
        if (pais.toInt() == 598)
            campo("SERIE")->SetAsString(QStringLiteral("A"));
    }

    campo("CONFERIDA")->SetAsString(QStringLiteral("N"));
    campo("DATA_ENTRADA")->SetAsDateTime(QDateTime(RetornaDataServidor().date(), QTime(0, 0)));
    campo("SENHA")->SetAsInteger(qint64(RetornaSequencial(QStringLiteral("Korva_Mat.SQ_Senha_Nota"))));

    for (const char* valor : {"SUBSTITUICAO_ICMS", "FRETE", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_IPI",
                              "VALOR_SERVICO", "TRANSFERENCIA", "IMPORTADA", "RATEIO_MANUAL", "VOUCHER",
                              "VOUCHER_UTILIZADO"})
        campo(valor)->SetAsInteger(0);
    campo("SITUACAO")->SetAsString(QStringLiteral("A"));
    campo("DESCRICAO_SITUACAO")->SetAsString(QStringLiteral("ABERTA"));
    campo("ORIGEM")->SetAsString(QStringLiteral("M"));
    campo("CODIGO_INDICE")->SetAsInteger(1);
    campo("TIPO_DOCUMENTOS_RELACIONADOS")->SetAsString(QStringLiteral("NE"));

    Detalhe().HabilitaFornecedorOuCliente(0);
}

bool TCabecalhoNotaEntrada::modeloExigeChaveAcesso() const
{
    const QVariant eletronico =
        ValorConsulta(QStringLiteral("SELECT ELETRONICO FROM KORVA_FIS.MODELO_DOCUMENTO_EFD\n"
                                     " WHERE ID_MODELO_DOCUMENTO_EFD = :ID_MODELO_DOCUMENTO_EFD"),
                      {{"ID_MODELO_DOCUMENTO_EFD",
                        Q_Nota_Entrada.FieldByName(QStringLiteral("ID_MODELO_DOCUMENTO_EFD"))->Value()}});
    return eletronico.toInt() == 1
           && Detalhe().ChaveAcessoHabilitada(Q_Nota_Entrada.FieldByName(QStringLiteral("IMPRIME_NOTA"))->AsInteger());
}

void TCabecalhoNotaEntrada::Q_Nota_EntradaBeforePost(DataSet& N)
{
    ValidacaoCabecalho validacao(N, lista_, Detalhe(), modeloExigeChaveAcesso());
    try {
        validacao.Executa();
    } catch (...) {
        // A refused post gives back the numbering lock it took outside a save.
        platform::db::Database* banco = N.GetDatabase();
        if (validacao.IniciouTransacao() && banco && banco->InTransaction())
            banco->Rollback();
        throw;
    }
}

void TCabecalhoNotaEntrada::Q_Nota_EntradaAfterPost(DataSet& N)
{
    if (!N.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"))->IsNull())
        Detalhe().TravaCategoria();
    if (!N.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->IsNull())
        Detalhe().TravaEmpresa();

    const auto* boletim = N.FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"));
    if (N.FieldByName(QStringLiteral("DESCRICAO_SITUACAO"))->AsString() == QStringLiteral("FECHADA")
        && N.FieldByName(QStringLiteral("IMPRIME_NOTA"))->AsInteger() == 0 && !boletim->IsNull())
        ExecutaComando(QStringLiteral("UPDATE KORVA_VEN.BOLETIM_OCORRENCIA_DEV SET SITUACAO = 'I'\n"
                                      " WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV"),
                       {{"ID_BOLETIM_OCORRENCIA_DEV", boletim->Value()}});
}

void TCabecalhoNotaEntrada::Q_Nota_EntradaBeforeDelete(DataSet& N)
{
    const QVariant ordem = ValorConsulta(
        QStringLiteral("SELECT 1 FROM KORVA_MAT.ORDEM_COMPRA_ENTREGUE\n"
                       " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
        {{"SEQUENCIAL_NOTA_ENTRADA", N.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->Value()}});
    if (!ordem.isValid())
        return;
    platform::ui::MessageDlg(QStringLiteral("NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA. "
                                            "EXCLUA A ORDEM DE COMPRA ANTES DE EXCLUIR A NOTA"),
                             platform::ui::mtError, {platform::ui::mbOK});
    platform::Abort();
}

void TCabecalhoNotaEntrada::Grava()
{
    platform::db::Database& banco = *Q_Nota_Entrada.GetDatabase();
    if (!banco.InTransaction())
        banco.StartTransaction();
    try {
        const DataSetState estado = Q_Nota_Entrada.State();
        if (estado == DataSetState::Edit || estado == DataSetState::Insert)
            Q_Nota_Entrada.Post();
        Q_Nota_Entrada.ApplyUpdates();
        if (banco.InTransaction())
            banco.Commit();
    } catch (...) {
        if (banco.InTransaction())
            banco.Rollback();
        Q_Nota_Entrada.Edit();
        throw;
    }
    Q_Nota_Entrada.CommitUpdates();
}

void TCabecalhoNotaEntrada::Exclui()
{
    platform::db::Database& banco = *Q_Nota_Entrada.GetDatabase();
    if (!banco.InTransaction())
        banco.StartTransaction();
    try {
        Q_Nota_Entrada.Delete();
        Q_Nota_Entrada.ApplyUpdates();
        if (banco.InTransaction())
            banco.Commit();
    } catch (...) {
        if (banco.InTransaction())
            banco.Rollback();
        Q_Nota_Entrada.CancelUpdates();
        throw;
    }
    Q_Nota_Entrada.CommitUpdates();
}

}  // namespace korva::nota_entrada
