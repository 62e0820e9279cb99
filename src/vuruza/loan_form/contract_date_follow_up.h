#pragma once
// After an accepted change of the contract date the first payment date is
// checked against it: one on or before the new contract date is moved (monthly
// and semi-monthly loans) or pointed out (weekly-type loans); an irregular one
// after it is pointed out.
void ContractDateFollowUp();
