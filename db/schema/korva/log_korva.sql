-- Audit trail.
CREATE TABLE korva.log_korva (
    id_log_korva  bigserial PRIMARY KEY,
    usuario       varchar(60),
    data          timestamp(0),
    form          varchar(100),
    action        varchar(100),
    observacao    varchar(4000)
);
