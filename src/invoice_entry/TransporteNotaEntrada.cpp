/*
 * Runs the transport part of an incoming invoice's window: its linked freight notes, freight type,
 * modality, carrier, plate, cities and carta frete. The constructor wires grids, queries and
 * handlers once; Abre then loads what belongs to the header's current record. A search button
 * writes the choice to the header and runs the same exit handler as leaving the field by hand,
 * which looks the code up and fills the descriptive fields. Those exit handlers do nothing unless
 * the header is in Insert or Edit. The document's model and category decide locks and defaults,
 * and a changed partner can bring in its own carrier.
 */
#include "src/invoice_entry/TransporteNotaEntrada.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/Form.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DBLookupComboBox.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/VerificacoesFiscais.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/foundation/forms/ClassesControles.h"
#include "src/foundation/forms/RotinasControles.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/invoice_entry/TeclaF3.h"
#include "src/invoice_entry/U_Nota_Entrada_Frete_Novo.h"
#include "src/invoice_entry/VinculosNotaEntrada.h"

#include <QGroupBox>
#include <QToolButton>

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::ui::MessageDlg;

namespace korva::nota_entrada {

namespace {

// Makes a grid a read-only list and appends one column per pair, in the order given. It does not
// clear existing columns, so a second call on the same grid would add them again.
void Colunas(platform::ui::DBGrid* grade, std::initializer_list<std::pair<const char*, const char*>> colunas)
{
    grade->SetReadOnly(true);
    grade->SetOptions(platform::ui::DBGrid::RowSelect | platform::ui::DBGrid::AlwaysShowSelection);
    for (const auto& [campo, titulo] : colunas) {
        auto* coluna = grade->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        // The captions hold accented letters such as in "Série" and are decoded as UTF-8; the
        // field names are plain ASCII, for which Latin-1 is enough.
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
}

// Ends the running handler: it does not return, so the code after a refused lookup can rely on
// having a row. Callers further up are cut short as well, such as ConfiguraTransporteModelo when
// it runs DBEdit17Exit.
[[noreturn]] void Recusa(const QString& texto, platform::ui::MsgDlgType tipo, QWidget* foco)
{
    // The focus moves before the message is shown, so the user is back at the field to correct
    // once it closes. A null foco leaves the focus where it is.
    if (foco)
        foco->setFocus();
    MessageDlg(texto, tipo, {platform::ui::mbOK});
    platform::Abort();
}

}  // namespace

TransporteNotaEntrada::TransporteNotaEntrada(QWidget& Janela, Detalhe detalhe, const Controles& controles)
    : Q_Frete_Nota(&BancoCompartilhado()),
      Fretes(Q_Frete_Nota,
             [this] {
                 // The key and the entry date are read when Fretes calls this, not now, so they
                 // follow the header's current record. It must not be called during construction,
                 // as the members it reaches may not be set yet.
                 return std::pair{Cabecalho().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value(),
                                  Cabecalho().FieldByName("DATA_ENTRADA")->Value()};
             },
             detalhe.DataNaPerguntaDoFrete),
      Q_ModalidadeFrete(&BancoCompartilhado()),
      Q_CartaFrete(&BancoCompartilhado()),
      detalhe_(std::move(detalhe)),
      controles_(controles),
      paineis_(LocalizaPaineis(controles))
{
    controles_.gradeFrete->SetDataSource(&DS_Frete_Nota);
    Colunas(controles_.gradeFrete, {{"ESPECIE", "Esp."},
                                    {"NOTA_ENTRADA", "Nota Entrada"},
                                    {"SERIE", "Série"},
                                    {"CODIGO_FORNECEDOR", "Fornecedor"},
                                    {"RAZAO_SOCIAL", "Razão Social"},
                                    {"VALOR_TOTAL", "Valor"}});
    MenuDaGrade(controles_.gradeFrete, controles_.adicionaFrete, nullptr, controles_.excluiFrete, false);
    platform::ui::On(controles_.adicionaFrete, &QToolButton::clicked, [this] { B_Adiciona_NotaClick(); });
    platform::ui::On(controles_.excluiFrete, &QToolButton::clicked, [this] { B_Exclui_NotaClick(); });
    // A window that brings its own freight form has it used here; otherwise one is created for
    // this window. Either way it is bound below to the same data source and list as the grid.
    Subform = detalhe_.Subform ? detalhe_.Subform : platform::ui::CreateForm<TF_Nota_Entrada_Frete_Novo>(&Janela);
    // The company is also passed as a function, so the form gets the one in the header at the time
    // it asks.
    Subform->Vincula(DS_Frete_Nota, Fretes, [this] { return Cabecalho().FieldByName("CODIGO_EMPRESA")->Value(); });

    Q_ModalidadeFrete.SQL().SetText(SQLModalidadesFrete());
    // NUMERO_CARTA_FRETE is the CT-e's series and number joined as text and turned back into a
    // number: series 1 and number 2345 give 12345.
    Q_CartaFrete.SQL().SetText(QStringLiteral(R"SQL(SELECT C.ID_CTE CHAVE_CTE, C.NUMERO_DOCUMENTO NUMERO_CTE,
       C.VALOR_PRESTACAO_SERVICO_TOTAL VALOR_CTE, CF.SEQUENCIAL_CARTA_FRETE CHAVE_CARTA_FRETE,
       CAST(NVL(CAST(C.SERIE AS varchar), '') || CAST(C.NUMERO_DOCUMENTO AS varchar) AS numeric) NUMERO_CARTA_FRETE,
       CF.VALOR_SUBCONTRATACAO VALOR_CARTA_FRETE,
       E.CODIGO_EMPRESA || ' - ' || E.RAZAO_SOCIAL EMPRESA_CTE
  FROM KORVA_FIS.CTE_CARTA_FRETE CF
  JOIN KORVA_FIS.CTE C ON C.ID_CTE = CF.ID_CTE
  LEFT JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA
 WHERE CF.SEQUENCIAL_CARTA_FRETE = :SEQUENCIAL_CARTA_FRETE)SQL"));
    // The display format is set after each opening because Abre closes and reopens this query for
    // every record it loads.
    Q_CartaFrete.AfterOpen = [](DataSet& d) {
        for (const char* campo : {"VALOR_CTE", "VALOR_CARTA_FRETE"})
            d.FieldByName(QLatin1String(campo))->DisplayFormat = QStringLiteral("##,###,##0.00");
    };
    controles_.gradeCartaFrete->SetDataSource(&DS_CartaFrete);
    Colunas(controles_.gradeCartaFrete, {{"NUMERO_CTE", "CT-e"},
                                         {"VALOR_CTE", "Valor CT-e"},
                                         {"NUMERO_CARTA_FRETE", "Carta Frete"},
                                         {"VALOR_CARTA_FRETE", "Valor Carta Frete"},
                                         {"EMPRESA_CTE", "Empresa"}});

    platform::ui::On(controles_.pesquisaModalidade, &QToolButton::clicked, [this] { b_modalidadeClick(); });
    platform::ui::On(controles_.pesquisaTransportadora, &QToolButton::clicked, [this] { b_transportadoraClick(); });
    platform::ui::On(controles_.pesquisaCidadeOrigem, &QToolButton::clicked, [this] { btnCidadeClick(true); });
    platform::ui::On(controles_.pesquisaCidadeDestino, &QToolButton::clicked, [this] { btnCidadeClick(false); });
    // The exit handlers are the same methods that the search buttons run through AplicaEscolha, so
    // a typed code and a picked one go through the same lookup.
    controles_.modalidade->OnExit = [this] { DBEdit17Exit(); };
    controles_.transportadora->OnExit = [this] { DBEdit13Exit(); };
    controles_.cidadeOrigem->OnExit = [this] { DBEditCidadeExit(true); };
    controles_.cidadeDestino->OnExit = [this] { DBEditCidadeExit(false); };
    LigaF3(controles_.modalidade, controles_.pesquisaModalidade);
    LigaF3(controles_.transportadora, controles_.pesquisaTransportadora);
    LigaF3(controles_.cidadeOrigem, controles_.pesquisaCidadeOrigem);
    LigaF3(controles_.cidadeDestino, controles_.pesquisaCidadeDestino);
}

TransporteNotaEntrada::~TransporteNotaEntrada() = default;

// Works from its parameter alone, since the constructor calls it while the members are still being
// initialised.
TransporteNotaEntrada::Paineis TransporteNotaEntrada::LocalizaPaineis(const Controles& controles)
{
    // A window that lays its transport out under other names (the older
    // register) leaves the missing ones out of the lock.
    auto filho = [&](const char* nome) {
        // The transport panel is searched first and the cities panel second, at any depth, so a
        // name present in both resolves to the transport panel's widget.
        QWidget* w = controles.painelTransporte->findChild<QWidget*>(QLatin1String(nome));
        if (!w)
            w = controles.painelCidades->findChild<QWidget*>(QLatin1String(nome));
        return w;
    };
    // Names that are not found are dropped, so these lists hold no null pointer and can be walked
    // without a check.
    auto filhos = [&](std::initializer_list<const char*> nomes) {
        QList<QWidget*> lista;
        for (const char* nome : nomes)
            if (QWidget* w = filho(nome))
                lista << w;
        return lista;
    };
    // The members are filled by position. The empty braces are the labels, which are completed
    // below because they also take in the descriptions found here.
    Paineis p{controles.painelTransporte,
              controles.painelCidades,
              filho("Pn_ModalidadeFrete"),
              filho("Pn_ModalidadeTransporte"),
              filho("Label17"),
              filho("Label20"),
              {controles.tipoFrete, controles.modalidade, controles.transportadora, controles.placa, controles.ufPlaca,
               controles.cidadeOrigem, controles.cidadeDestino},
              {},
              filhos({"DBText18", "DBText19", "DBTextCidadeOrigem", "DBTextCidadeDestino"}),
              {controles.pesquisaModalidade, controles.pesquisaTransportadora, controles.pesquisaCidadeOrigem,
               controles.pesquisaCidadeDestino}};
    p.campos << filhos({"DBEditQtdVol", "DBEditEspVol"});
    // The descriptions count as labels too, so Trava disables them along with the captions. They
    // also keep their own list because Libera has to set them read-only.
    p.rotulos = filhos({"Label16", "Label18", "lblCidadeOrigem", "lblCidadeDestino", "lblQtdVol"}) + p.textos;
    return p;
}

// The exit handlers and ConfiguraTransporteModelo ask this before writing, so moving through the
// fields of a record that is only being viewed changes nothing.
bool TransporteNotaEntrada::CabecalhoEmEdicao() const
{
    const DataSetState estado = Cabecalho().State();
    return estado == DataSetState::Insert || estado == DataSetState::Edit;
}

// Loads the transport data of the header's current record. It has to run again when another
// invoice is shown, as the freight types, the plate's visibility and the carta frete all depend on
// that record.
void TransporteNotaEntrada::Abre()
{
    Fretes.Abre();
    Q_ModalidadeFrete.Close();
    // The list of freight types depends on the NF-e XML version of the invoice's company, so the
    // query is closed and gets its parameter again before it opens.
    Q_ModalidadeFrete.ParamByName(QStringLiteral("VERSAO_XML_NFE"))
        ->SetValue(VersaoXmlNfe(Cabecalho().FieldByName("CODIGO_EMPRESA")->Value()));
    Q_ModalidadeFrete.Open();
    controles_.tipoFrete->SetListSource(&DS_ModalidadeFrete);
    controles_.tipoFrete->SetKeyField(QStringLiteral("CODIGO"));
    controles_.tipoFrete->SetListField(QStringLiteral("DESCRICAO"));
    // The freight type takes its data source from the modality edit, so both work on the same
    // dataset.
    controles_.tipoFrete->SetDataSource(controles_.modalidade->DataSource());
    controles_.tipoFrete->SetDataField(QStringLiteral("TIPO_FRETE"));
    ExibePlacaVeiculo(Cabecalho().FieldByName("UTILIZA_PLACA")->AsInteger() == 1);

    const QVariant carta = Cabecalho().FieldByName("SEQUENCIAL_CARTA_FRETE")->Value();
    // Closed even when the invoice has no carta frete, so the rows of the previous invoice do not
    // stay in the grid.
    Q_CartaFrete.Close();
    if (!Vazio(carta)) {
        Q_CartaFrete.ParamByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE"))->SetValue(carta);
        Q_CartaFrete.Open();
    }
    controles_.cartaFrete->setVisible(!Vazio(carta));
}

void TransporteNotaEntrada::B_Adiciona_NotaClick()
{
    // The handler tests the button itself, so a call that does not come from a click obeys the
    // disabled state as well.
    if (!controles_.adicionaFrete->isEnabled())
        return;
    BotaoDesligado desligado(controles_.adicionaFrete);
    // The header is saved before its key is read for the freight list. If saving throws, the form
    // for a new freight note does not open.
    detalhe_.GravaCabecalho();
    Q_Frete_Nota.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        ->SetValue(Cabecalho().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
    // The list is reopened when this scope ends, whether NovoRegistro returns or throws. Being
    // declared after the button's guard, it is destroyed before it, so the list is reloaded while
    // that guard still stands.
    struct Reabre {
        FretesNota& f;
        ~Reabre() { f.Abre(); }
    } reabre{Fretes};
    Subform->NovoRegistro(Q_Frete_Nota);
}

void TransporteNotaEntrada::B_Exclui_NotaClick()
{
    // Without an open list that has a row there is nothing to delete, and the form is not called.
    if (!controles_.excluiFrete->isEnabled() || !Q_Frete_Nota.Active() || Q_Frete_Nota.IsEmpty())
        return;
    BotaoDesligado desligado(controles_.excluiFrete);
    Subform->ExcluiRegistro(Q_Frete_Nota);
}

// Takes a search result into the header. The order matters: the header goes into edit first,
// because the exit handlers return at once otherwise, and saida runs last, because it looks up the
// value just written.
void TransporteNotaEntrada::AplicaEscolha(const QVariant& escolha, const char* coluna, const std::function<void()>& saida)
{
    // An empty result, as when nothing was picked, leaves the header untouched and out of edit.
    if (Vazio(escolha))
        return;
    if (!CabecalhoEmEdicao())
        Cabecalho().Edit();
    Cabecalho().FieldByName(QLatin1String(coluna))->SetValue(escolha);
    saida();
}

void TransporteNotaEntrada::b_modalidadeClick()
{
    controles_.modalidade->setFocus();
    F_PesquisaGlobal->Query.SQL().SetText(QStringLiteral(
        "SELECT CODIGO_MODALIDADE_TRANSPORTE \"Código\", DESCRICAO \"Descrição\" FROM KORVA_MAT.MODALIDADE_TRANSPORTE "
        "WHERE 1 = 1\nAND DESCRICAO LIKE :WordSearch"));
    // ResultField counts the query's columns from 1: here the code comes first, while in the
    // carrier's search the code is the second column, hence 2 there.
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    AplicaEscolha(F_PesquisaGlobal->Open(), "CODIGO_MODALIDADE_TRANSPORTE", [this] { DBEdit17Exit(); });
}

void TransporteNotaEntrada::DBEdit17Exit()
{
    if (!CabecalhoEmEdicao())
        return;
    platform::db::Query& c = Cabecalho();
    // The code comes from the edit's text, not from the header's field. Code that sets the field
    // must make sure the edit shows it before calling this, as ConfiguraTransporteModelo does with
    // setText.
    const QString codigo = controles_.modalidade->text().trimmed();
    // A blank code is no error: it removes the modality's key and description and sets
    // UTILIZA_PLACA to 0.
    if (codigo.isEmpty()) {
        c.FieldByName("ID_MODALIDADE_TRANSPORTE")->Clear();
        c.FieldByName("DESCRICAO_MODALIDADE_TRANSP")->SetValue(QString());
        c.FieldByName("UTILIZA_PLACA")->SetValue(0);
        return;
    }
    auto m = korva::sql::Abre(QStringLiteral(R"SQL(SELECT ID_MODALIDADE_TRANSPORTE, DESCRICAO, UTILIZA_PLACA
  FROM KORVA_MAT.MODALIDADE_TRANSPORTE
 WHERE CODIGO_MODALIDADE_TRANSPORTE = :CODIGO)SQL"),
                          {{"CODIGO", codigo}});
    // The refusal comes before the fields are written, so an unknown code leaves the previous key
    // and description in the header.
    if (m->IsEmpty())
        Recusa(QStringLiteral("Modalidade de Transporte não encontrada!"), platform::ui::mtWarning, controles_.modalidade);
    c.FieldByName("ID_MODALIDADE_TRANSPORTE")->SetValue(m->FieldByName("ID_MODALIDADE_TRANSPORTE")->Value());
    c.FieldByName("DESCRICAO_MODALIDADE_TRANSP")->SetValue(m->FieldByName("DESCRICAO")->Value());
    c.FieldByName("UTILIZA_PLACA")->SetValue(m->FieldByName("UTILIZA_PLACA")->Value());
    ExibePlacaVeiculo(m->FieldByName("UTILIZA_PLACA")->AsInteger() == 1);
}

// Changes visibility only; a plate and state already in the header keep their values while hidden.
void TransporteNotaEntrada::ExibePlacaVeiculo(bool Visible)
{
    for (QWidget* w : {controles_.rotuloPlaca, static_cast<QWidget*>(controles_.placa),
                       static_cast<QWidget*>(controles_.ufPlaca)})
        w->setVisible(Visible);
}

void TransporteNotaEntrada::b_transportadoraClick()
{
    controles_.transportadora->setFocus();
    F_PesquisaGlobal->Query.SQL().SetText(QStringLiteral(
        "SELECT RAZAO_SOCIAL \"Razão Social\", SEQUENCIAL_TRANSPORTADORA \"Código\" FROM KORVA_VEN.TRANSPORTADORA "
        "WHERE 1 = 1\nAND RAZAO_SOCIAL LIKE :WordSearch"));
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    AplicaEscolha(F_PesquisaGlobal->Open(), "SEQUENCIAL_TRANSPORTADORA", [this] { DBEdit13Exit(); });
}

void TransporteNotaEntrada::DBEdit13Exit()
{
    // Besides the edit state, the carrier's search button must be enabled. While Trava holds it
    // disabled, this handler neither looks up nor clears anything.
    if (!CabecalhoEmEdicao() || !controles_.pesquisaTransportadora->isEnabled())
        return;
    platform::db::Query& c = Cabecalho();
    const QVariant codigo = c.FieldByName("SEQUENCIAL_TRANSPORTADORA")->Value();
    // Zero and negative keys count as no carrier, the same as an empty field.
    if (Vazio(codigo) || codigo.toLongLong() <= 0) {
        c.FieldByName("RAZAO_SOCIAL")->Clear();
        return;
    }
    auto t = korva::sql::Abre(QStringLiteral(R"SQL(SELECT RAZAO_SOCIAL, ID_ENTIDADE, PLACA_VEICULO, UF_PLACA
  FROM KORVA_VEN.TRANSPORTADORA
 WHERE SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA)SQL"),
                          {{"SEQUENCIAL_TRANSPORTADORA", codigo}});
    if (t->IsEmpty())
        Recusa(QStringLiteral("Tranportadora não encontrada ou não cadastrada!"), platform::ui::mtWarning,
               controles_.transportadora);
    // The plate and its state come from the carrier's record and replace what the header had, also
    // when this runs without a change of carrier.
    c.FieldByName("PLACA_VEICULO")->SetValue(t->FieldByName("PLACA_VEICULO")->Value());
    c.FieldByName("UF_PLACA")->SetValue(t->FieldByName("UF_PLACA")->Value());
    c.FieldByName("RAZAO_SOCIAL")->SetValue(t->FieldByName("RAZAO_SOCIAL")->Value());
    // This check comes last, so the plate, state and name are already in the header when the
    // message appears. No field gets the focus.
    if (EntidadeAtiva(t->FieldByName("ID_ENTIDADE")->AsLargeInt()) == 0)
        Recusa(QStringLiteral("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de "
                              "Entidades! "),
               platform::ui::mtError, nullptr);
}

void TransporteNotaEntrada::btnCidadeClick(bool Origem)
{
    platform::ui::DBEdit* edit = Origem ? controles_.cidadeOrigem : controles_.cidadeDestino;
    edit->setFocus();
    const QVariant cidade = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT ID_CIDADE \"Código\", DESCRICAO \"Cidade\", UF \"UF\" FROM KORVA_FIN.CIDADE"), 1, 2, 1,
        pgWordSearch, {});
    // The same flag picks the edit, the field and the exit handler's side, so origin and
    // destination cannot get mixed between the search and the lookup.
    AplicaEscolha(cidade, Origem ? "ORIGEM_FRETE" : "DESTINO_FRETE", [this, Origem] { DBEditCidadeExit(Origem); });
}

void TransporteNotaEntrada::DBEditCidadeExit(bool Origem)
{
    if (!CabecalhoEmEdicao())
        return;
    platform::db::Query& c = Cabecalho();
    const QVariant nome =
        RetornaValorCampo(QStringLiteral("KORVA_FIN.CIDADE"), QStringLiteral("descricao"), QStringLiteral("id_cidade"),
                          QString(), c.FieldByName(Origem ? "ORIGEM_FRETE" : "DESTINO_FRETE")->Value());
    // When no name is found the description becomes blank, so the name of the city chosen before
    // does not stay beside the new code.
    c.FieldByName(Origem ? "CID_ORIG_DESC" : "CID_DEST_DESC")->SetValue(Vazio(nome) ? QVariant(QString()) : nome);
}

// Locks the transport fields: panels, labels and search buttons are disabled and the fields get
// the menu colour. The header's values are not touched.
void TransporteNotaEntrada::Trava()
{
    for (QWidget* painel : {paineis_.transporte, paineis_.cidades, paineis_.modalidadeTransporte})
        painel->setEnabled(false);
    for (QWidget* campo : paineis_.campos)
        DefineCor(campo, clMenu());
    for (QWidget* rotulo : paineis_.rotulos)
        rotulo->setEnabled(false);
    paineis_.rotuloModalidadeFrete->setEnabled(false);
    paineis_.rotuloModalidadeTransporte->setEnabled(false);
    for (QWidget* botao : paineis_.botoes)
        botao->setEnabled(false);
}

void TransporteNotaEntrada::Libera()
{
    // The descriptions are set read-only after this call, so that enabling the whole panel cannot
    // undo it.
    HabilitaControles(paineis_.transporte, true);
    // The descriptions beside the codes are shown, never typed.
    for (QWidget* texto : paineis_.textos)
        DefineSomenteLeitura(texto, true);
    for (QWidget* w : {paineis_.transporte, paineis_.cidades, paineis_.modalidadeFrete, paineis_.modalidadeTransporte,
                       paineis_.rotuloModalidadeFrete, paineis_.rotuloModalidadeTransporte})
        w->setEnabled(true);
    // In Qt a widget disabled by its own setEnabled(false) stays disabled when its parent is
    // enabled again, so what Trava disabled one by one is enabled one by one here.
    for (QWidget* rotulo : paineis_.rotulos)
        rotulo->setEnabled(true);
    for (QWidget* campo : paineis_.campos)
        DefineCor(campo, clWhite());
    // The lookups locked with their fields come back with them.
    for (QWidget* botao : paineis_.botoes)
        botao->setEnabled(true);
}

void TransporteNotaEntrada::ConfiguraTransporteModelo()
{
    if (!detalhe_.AbaTransporteVisivel())
        return;
    platform::db::Query& c = Cabecalho();
    const QString modelo = c.FieldByName("CODIGO_MODELO_DOCUMENTO")->AsString();
    // Models other than these three take no defaults from the category: their fields are released,
    // whatever the header's state.
    if (modelo != u"57" && modelo != u"63" && modelo != u"67") {
        Libera();
        return;
    }
    // For the three models a header that is only being viewed keeps the locks and values it has.
    if (!CabecalhoEmEdicao())
        return;
    Trava();
    const QVariant categoria = c.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value();
    // The last condition drops a category without any default, so that case and an unknown or null
    // category all give an empty result. The LEFT JOIN keeps a category that sets a freight type
    // but no modality.
    auto padrao = korva::sql::Abre(QStringLiteral(R"SQL(SELECT C.TIPO_FRETE, C.ID_MODALIDADE_TRANSPORTE, M.CODIGO_MODALIDADE_TRANSPORTE
  FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA C
  LEFT JOIN KORVA_MAT.MODALIDADE_TRANSPORTE M ON M.ID_MODALIDADE_TRANSPORTE = C.ID_MODALIDADE_TRANSPORTE
 WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
   AND (C.TIPO_FRETE IS NOT NULL OR C.ID_MODALIDADE_TRANSPORTE IS NOT NULL))SQL"),
                               {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
    const QString situacao = c.FieldByName("SITUACAO")->AsString();
    // Without defaults from the category the situation alone decides: F stays locked and the
    // others are released.
    if (padrao->IsEmpty()) {
        if (situacao == u"F")
            Trava();
        else
            Libera();
        return;
    }
    const auto [modeloAntes, categoriaAntes] = detalhe_.ModeloCategoriaAoExibir();
    // What the user typed stays while neither category nor model changed.
    const bool mudou = modelo != modeloAntes || categoria.toString() != categoriaAntes.toString();
    const QVariant tipoFrete = padrao->FieldByName("TIPO_FRETE")->Value();
    if (!Vazio(tipoFrete)) {
        paineis_.rotuloModalidadeFrete->setEnabled(false);
        DefineCor(controles_.tipoFrete, clMenu());
        paineis_.modalidadeFrete->setEnabled(false);
        // The lookup takes the freight type's description from this query, which therefore has to
        // be open.
        if (!Q_ModalidadeFrete.Active())
            Q_ModalidadeFrete.Open();
        if (mudou)
            c.FieldByName("TIPO_FRETE")->SetValue(tipoFrete);
    } else {
        paineis_.modalidadeFrete->setEnabled(true);
        paineis_.rotuloModalidadeFrete->setEnabled(true);
        DefineCor(controles_.tipoFrete, clWhite());
    }
    if (!Vazio(padrao->FieldByName("ID_MODALIDADE_TRANSPORTE")->Value())) {
        if (mudou) {
            // The category names the modality by key; the edit holds its code.
            c.FieldByName("CODIGO_MODALIDADE_TRANSPORTE")->SetValue(padrao->FieldByName("CODIGO_MODALIDADE_TRANSPORTE")->Value());
            controles_.modalidade->setText(padrao->FieldByName("CODIGO_MODALIDADE_TRANSPORTE")->AsString());
            // Runs after setText because it reads the edit's text. It fills in the modality's key,
            // description and plate flag and shows or hides the plate.
            DBEdit17Exit();
        }
        if (!situacao.startsWith(u'C') && !situacao.startsWith(u'F') && !situacao.startsWith(u'R'))
            Libera();
    } else {
        paineis_.rotuloModalidadeTransporte->setEnabled(true);
        DefineCor(controles_.modalidade, clWhite());
        paineis_.modalidadeTransporte->setEnabled(true);
    }
}

// Proposes the carrier registered for the invoice's partner, for model 57 while the transport tab
// is visible. A partner unchanged since the invoice was shown ends it early, so a carrier chosen
// by hand is not replaced.
void TransporteNotaEntrada::BuscaTransportadoraCTe()
{
    platform::db::Query& c = Cabecalho();
    if (c.FieldByName("CODIGO_MODELO_DOCUMENTO")->AsString() != u"57" || !detalhe_.AbaTransporteVisivel())
        return;
    const auto [clienteAntes, fornecedorAntes] = detalhe_.ParceiroAoExibir();
    const QVariant cliente = c.FieldByName("CODIGO_CLIENTE")->Value();
    const QVariant fornecedor = c.FieldByName("CODIGO_FORNECEDOR")->Value();
    if (cliente.toString() == clienteAntes.toString() && fornecedor.toString() == fornecedorAntes.toString())
        return;
    // The customer takes precedence; the supplier counts only when the customer field is empty.
    const QVariant parceiro = Vazio(cliente) ? fornecedor : cliente;
    platform::db::Field* transportadora = c.FieldByName("SEQUENCIAL_TRANSPORTADORA");
    const bool inserindo = c.State() == DataSetState::Insert;
    if (Vazio(parceiro) || parceiro.toLongLong() <= 0) {
        // Without a partner the carrier is cleared on a new invoice only; an invoice being edited
        // keeps the one it has.
        if (inserindo && !transportadora->IsNull()) {
            transportadora->Clear();
            c.FieldByName("RAZAO_SOCIAL")->Clear();
        }
        return;
    }
    // The flag chooses between two fixed column names, while the partner's value is bound as a
    // parameter. If an entity has carriers 40 and 72, the order and the limit pick 40 each time.
    const QVariant encontrada = korva::sql::Valor(QStringLiteral(R"SQL(SELECT T.SEQUENCIAL_TRANSPORTADORA
  FROM KORVA_VEN.TRANSPORTADORA T
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = T.ID_ENTIDADE
 WHERE %1 = :PARCEIRO
 ORDER BY T.SEQUENCIAL_TRANSPORTADORA
 LIMIT 1)SQL")
                                                      .arg(detalhe_.TransportadoraPeloIdEntidade ? QStringLiteral("E.ID_ENTIDADE")
                                                                                                : QStringLiteral("E.CODIGO_ENTIDADE")),
                                                  {{"PARCEIRO", parceiro}});
    if (Vazio(encontrada)) {
        transportadora->Clear();
    } else if (transportadora->Value().toString() != encontrada.toString()) {
        // The user is asked only when an existing invoice already has a different carrier. A new
        // invoice, or one without a carrier, takes the one found without a question.
        if (!inserindo && !transportadora->IsNull()) {
            if (MessageDlg(QStringLiteral("Deseja alterar a Transportadora da aba de Transporte ?"),
                           platform::ui::mtConfirmation, platform::ui::mbYesNo)
                == platform::ui::mrYes)
                transportadora->SetValue(encontrada);
        } else {
            transportadora->SetValue(encontrada);
        }
    }
    // Also runs when the user answers no, so the name and plate are read again for whichever
    // carrier the header now holds.
    DBEdit13Exit();
}

}  // namespace korva::nota_entrada
