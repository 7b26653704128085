-- Administrative (1) or judicial (2) processes a company reports, with their
-- validity.
CREATE TABLE korva_fis.reinf_processo (
    id_reinf_processo     numeric PRIMARY KEY,
    numero_processo       varchar(21),
    codigo_tipo_processo  numeric(1),
    codigo_empresa        numeric,
    inicio_validade       date,
    fim_validade          date
);
