-- Installation row(s).
CREATE TABLE korva.parameters (
    name  varchar(100)
);
