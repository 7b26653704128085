#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/Form.h"

#include <QVariant>

#include <vector>

class QToolButton;
class QPushButton;

namespace platform::ui {
class DBComboBox;
class DBEdit;
class DBGrid;
}  // namespace platform::ui

// The filter dialog of the newer list windows: criterion rows (connector,
// field, operator, one or two values) from which the dialog builds the WHERE
// clause of the list's query itself, with every value bound. Created by the
// caller for one use; the caller copies its remembered rows into Q_Criterio
// before Filtro and back after it when OK is true.
class TF_FiltroGlobal2 : public platform::ui::Form {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QObject* owner = nullptr);

    // The criterion rows (kept in memory only).
    platform::db::MemTable Q_Criterio;
    platform::db::DataSource DS_Criterio;
    // Whether the last Filtro applied a new filter (the list is then open on it).
    bool OK = false;

    void Filtro(platform::db::Query& MTable);

    // Operator entries of the rows.
    static QStringList Operadores();

    platform::ui::DBGrid* DBCtrlGrid1 = nullptr;
    platform::ui::DBComboBox* DBComboBox3 = nullptr;  // CONECTOR
    platform::ui::DBComboBox* DBComboBox1 = nullptr;  // CAMPO
    platform::ui::DBComboBox* DBComboBox2 = nullptr;  // OPERADOR
    platform::ui::DBEdit* DBEdit1 = nullptr;          // VALOR1
    platform::ui::DBEdit* DBEdit2 = nullptr;          // VALOR2
    QToolButton* B_Insere = nullptr;                  // navigator: insert
    QToolButton* B_Apaga = nullptr;                   // navigator: delete
    QPushButton* B_OK = nullptr;
    QPushButton* B_Cancela = nullptr;
    platform::db::Query QryTeste;

    void B_OKClick();
    void B_CancelaClick();

private:
    struct ParametroCriterio {
        QString nome;
        QVariant valor;
        platform::db::FieldType tipo;
    };
    struct ParametroLista {
        QString nome;
        platform::db::FieldType tipo;
        QVariant valor;
    };

    void Q_CriterioNewRecord();
    void OperadorMudou();
    // VALOR1 and VALOR2 accept typing only where the operator uses them.
    void AjustaValores();
    // Lines of the WHERE clause for the rows, with their parameters; an
    // unreadable date shows its message and ends the click.
    QStringList MontaCriterio(std::vector<ParametroCriterio>& parametros);
    QString NovoParametro(std::vector<ParametroCriterio>& parametros, const QVariant& valor,
                          platform::db::FieldType tipo);
    bool Testa(const QStringList& linhas, bool comCriterio, const std::vector<ParametroCriterio>& parametros);
    void DevolveParametros(platform::db::Query& query, const std::vector<ParametroCriterio>& parametros) const;

    platform::db::Query* lista_ = nullptr;
    QString CampoDefault;
    std::vector<ParametroLista> ParametersValues;
};
