-- SQL queries of a model. A query without master is a master query; pesquisa
-- other than 0 marks a query that only lists the values of a parameter.
CREATE TABLE korva.modelo_documento_query (
    id_modelo_documento_query  numeric PRIMARY KEY,
    id_modelo_documento        numeric NOT NULL,
    nome                       varchar(30) NOT NULL,
    comando_sql                text,
    id_query_master            numeric,
    pesquisa                   numeric(1)
);

CREATE INDEX modelo_documento_query_modelo ON korva.modelo_documento_query (id_modelo_documento);
