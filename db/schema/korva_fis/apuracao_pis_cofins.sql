-- PIS/COFINS assessments of a company's periods; closed once data_fechamento is set.
CREATE TABLE korva_fis.apuracao_pis_cofins (
    id_apuracao_pis_cofins  numeric PRIMARY KEY,
    codigo_empresa          numeric,
    data_inicial            date,
    data_final              date,
    data_fechamento         date
);
