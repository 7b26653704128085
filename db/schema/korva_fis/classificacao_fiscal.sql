-- Fiscal classes (NCM) with the presumed PIS/COFINS credit (percent of the
-- rate that may be credited; null: none).
CREATE TABLE korva_fis.classificacao_fiscal (
    id_classificacao_fiscal       numeric PRIMARY KEY,
    codigo_ncm                    varchar(10),
    -- The class's short code printed in the item lines of pre-printed forms.
    codigo_classificacao          varchar(10),
    descricao                     varchar(200),
    credito_presumido_pis_cofins  numeric(7,2),
    -- 1: the NCM has its own DIFAL calculation form.
    possui_excecao_regra_difal    numeric(1),
    forma_calculo_difal           varchar(1)
);
