-- ICMS/IPI assessments of a company's periods; closed once data_fechamento is set.
CREATE TABLE korva_fis.apuracao_icms (
    id_apuracao_icms  numeric PRIMARY KEY,
    codigo_empresa    numeric,
    data_inicial      date,
    data_final        date,
    data_fechamento   date
);
