-- Suspensions decided in a process.
CREATE TABLE korva_fis.reinf_processo_suspensao (
    id_reinf_processo_suspensao  numeric PRIMARY KEY,
    id_reinf_processo            numeric NOT NULL REFERENCES korva_fis.reinf_processo,
    codigo_suspensao             varchar(14),
    codigo_indicativo_suspensao  varchar(2),
    data_decisao                 date
);
