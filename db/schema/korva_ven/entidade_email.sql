-- E-mail addresses of a party by purpose (TIPO_MAIL: FI finance, FA
-- invoicing, CO commercial, EX export, PE personal, CP purchases; empty
-- counts as PE).
CREATE TABLE korva_ven.entidade_email (
    id_entidade_email  numeric PRIMARY KEY,
    id_entidade        numeric NOT NULL,
    tipo_mail          varchar(2),
    email              varchar(200)
);

CREATE INDEX entidade_email_entidade ON korva_ven.entidade_email (id_entidade);
CREATE SEQUENCE korva_ven.sq_entidade_email;
