-- E-mail addresses of an entity by kind ('FA': billing).
CREATE TABLE korva_ven.entidade_email (
    id_entidade_email  numeric PRIMARY KEY,
    id_entidade        numeric NOT NULL,
    tipo_mail          varchar(2),
    email              varchar(150)
);
