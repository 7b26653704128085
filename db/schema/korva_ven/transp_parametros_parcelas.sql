-- The instalments of a carrier's freight rule: share of the freight and days
-- after the emission.
CREATE TABLE korva_ven.transp_parametros_parcelas (
    id_transp_parametros_regras  numeric NOT NULL REFERENCES korva_ven.transp_parametros_regras,
    numero                       numeric(3) NOT NULL,
    percentual                   numeric(7,4) NOT NULL,
    dias_vencimento              numeric(4) NOT NULL DEFAULT 0,
    PRIMARY KEY (id_transp_parametros_regras, numero)
);
