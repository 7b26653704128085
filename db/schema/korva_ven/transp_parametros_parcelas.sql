-- Instalment plan of a carrier: each instalment's share of the freight and
-- its days after the invoice's entry.
CREATE TABLE korva_ven.transp_parametros_parcelas (
    id_transp_parametros_regras  numeric NOT NULL,
    numero                       numeric NOT NULL,
    percentual                   numeric(9,4),
    dias_vencimento              numeric,
    PRIMARY KEY (id_transp_parametros_regras, numero)
);
