#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/core/Decimal.h"

#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

class QLineEdit;
class QToolButton;

namespace Ui {
class TAbaPatrimonioItem;
}

namespace platform::ui {
class DBCheckBox;
class DBComboBox;
class DBEdit;
class DBGrid;
}

// The item form's "Patrimônio" tab: the assets an item brings in (initial
// code, description, category and depreciation), their serial and plate
// numbers, where they stand, and the CIAP instalments of their ICMS credit.
// Serial rows, locations and instalment values are written as posted.
class TAbaPatrimonioItem : public QWidget {
    Q_OBJECT

public:
    struct Formulario {
        std::function<QVariant(const char* campo)> Cabecalho;
        // The intermediate save: stored through the detail's completion, back in edit.
        std::function<void()> GravaItem;
        // The base save (the detail's item checks run), back in edit.
        std::function<void()> Grava;
    };

    TAbaPatrimonioItem(platform::db::DataSource& DS_Item_Entrada, Formulario formulario, QWidget* parent = nullptr);
    ~TAbaPatrimonioItem() override;

    // The form is shown: the category's operation, the codes remembered and
    // the lists opened.
    void Abre();

    // Inner page change: the serial rows (stored item first when none), the
    // instalment values editable for a transfer only.
    void pcPatrimonioChange();
    void DBEdit34Enter();
    void DBEdit34Exit();
    void DBEdit22Exit();
    void DBEdit31Exit();
    void DBEdit29Exit();
    // The asset back from repair and the category, picked from their lists.
    void btnBemClick();
    void btnCategoriaBemClick();
    // The cost object of the current location row, picked from the active ones.
    void ObjetoCustoLocalizacaoClick();
    // The serial rows of the item's assets, read again.
    void ReabreSeriePlaca();
    // Brand, model (within the brand) and place: the exits fill the
    // descriptions; the buttons (and F3) pick from a list.
    void DBEdit25Exit();
    void DBEdit24Exit();
    void DBEdit28Exit();
    void btnMarcaBemClick();
    void btnModeloBemClick();
    void btnLocalBemClick();
    // The asset's cost object (its description; active ones only), the
    // responsible employee (picked by name, no check) and the asset the item
    // is added to ("Agregado": by its code, keeping its key).
    void DBEdit23Exit();
    void btnObjetoCustoBemClick();
    void btnResponsavelBemClick();
    void DBEdit35Exit();
    void btnAgregadoClick();
    // "Agregado" is offered for one unit bought as new ("A").
    void MostraAgregado();
    // The controls each asset operation ("A", "T", "R") gives, and the
    // depreciation the item holds; any other operation changes nothing.
    void MostraPorOperacao();
    // The locations' cost objects are distributed only while their tab shows.
    bool AbaObjetoCustoVisivel() const;
    void cbGerarCIAPClick();
    void DBValorCreditoExit();
    void cbNumeroParcelaChange();
    void cbNumeroParcelaExit();
    void bGerarParcelasClick();
    void btnAdicionaLocalizacaoClick();
    // Closing the form: locations that do not add up to the purchase
    // quantity are confirmed; the assets then take their locations' cost
    // objects. False keeps the form open.
    bool ConfereLocalizacoesNoFechamento();
    void btnExcluiLocalizacaoClick();

    // The code last entered (used when the item's assets are made).
    QString codBemOld;
    // The CIAP credit on entering its edit.
    platform::Decimal valorBaseCiapOld;
    QString codBemNew;
    QString Operacao;

    platform::db::Query Q_SeriePlaca, Q_Localizacao_Bem, Q_CiapBem;
    platform::db::UpdateSQL Upd_SeriePlaca, Upd_Localizacao_Bem, Upd_CiapBem;
    platform::db::DataSource DS_SeriePlaca, DS_Localizacao_Bem, DS_CiapBem;

    platform::ui::DBEdit* DBEdit34 = nullptr;
    platform::ui::DBEdit* DBEdit27 = nullptr;
    platform::ui::DBEdit* DBEdit31 = nullptr;
    platform::ui::DBEdit* DBValorCredito = nullptr;
    platform::ui::DBCheckBox* cbGerarCIAP = nullptr;
    platform::ui::DBComboBox* cbNumeroParcela = nullptr;
    QLineEdit* edtValorParcela = nullptr;
    QToolButton* bGerarParcelas = nullptr;
    QWidget* tsDepreciacao = nullptr;

private:
    platform::db::DataSet* Item() const { return itens_.GetDataSet(); }
    bool ItemEmEdicao() const;
    QVariant ChaveItem() const;
    void AbreLista(platform::db::Query& lista);
    void MostraCiap(bool mostra);
    void GravaAntesDaLocalizacao();
    // The value picked from a list goes into the field and its exit runs.
    void Escolhe(QWidget* edit, const QString& sql, const QList<QPair<QString, QVariant>>& parametros, int coluna,
                 int colunaPesquisa, const char* campo, void (TAbaPatrimonioItem::*saida)());

    platform::db::DataSource& itens_;
    Formulario formulario_;
    std::unique_ptr<Ui::TAbaPatrimonioItem> ui_;
};
